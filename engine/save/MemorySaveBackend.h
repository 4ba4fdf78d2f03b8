#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/save/SaveBackend.h"

namespace engine {

// Keeps blobs in memory, for tests and for runs that must leave nothing behind. Shared between stores,
// it stands for one device across launches; tests can also break it on purpose.
class MemorySaveBackend : public SaveBackend {
public:
    SaveReadResult Read(const std::string& name) override;
    bool Write(const std::string& name, std::string_view data, bool sync, std::string& error) override;
    bool Remove(const std::string& name, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool Exists(const std::string& name) override;
    bool Sync(const std::string& name, std::string& error) override;

    std::optional<std::string> Blob(const std::string& name) const;
    void SetBlob(const std::string& name, std::string data) { blobs_[name] = std::move(data); }
    // Makes every later read or write fail, as a broken medium would.
    void SetFailReads(bool fail) { failReads_ = fail; }
    void SetFailWrites(bool fail) { failWrites_ = fail; }
    int writeCount() const { return writeCount_; }
    // Writes that waited for the medium, and later flushes of written blobs.
    int syncCount() const { return syncCount_; }

private:
    std::map<std::string, std::string> blobs_;
    bool failReads_ = false;
    bool failWrites_ = false;
    int writeCount_ = 0;
    int syncCount_ = 0;
};

}  // namespace engine
