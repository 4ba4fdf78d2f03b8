#pragma once

#include "engine/save/SaveBackend.h"

namespace engine {

// Saves as files: a blob's name is its path. A write goes to a temporary file beside the target, is
// flushed, and then renamed over the target, so a reader sees either the old file or the new one.
class FileSaveBackend : public SaveBackend {
public:
    SaveReadResult Read(const std::string& name) override;
    bool Write(const std::string& name, std::string_view data, bool sync, std::string& error) override;
    bool Remove(const std::string& name, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool Exists(const std::string& name) override;
    bool Sync(const std::string& name, std::string& error) override;

    // The file a write fills before renaming it over `name`.
    static std::string TemporaryPathFor(const std::string& name);
};

}  // namespace engine
