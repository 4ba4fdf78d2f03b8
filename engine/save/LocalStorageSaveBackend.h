#pragma once

#include <string>

#include "engine/save/SaveBackend.h"

namespace engine {

// Saves in the browser's local storage (web builds only): a blob's name, after a prefix, is its storage
// key and its text the value. Setting one key is all or nothing in the browser, so a write that fails
// (a full quota, storage disabled in private mode) leaves the previous value as it was; a rename writes
// the new key before it removes the old one. Storage that cannot be reached at all reads as empty and
// fails every write, so the store logs it and plays on from memory.
class LocalStorageSaveBackend : public SaveBackend {
public:
    explicit LocalStorageSaveBackend(std::string keyPrefix = "");

    SaveReadResult Read(const std::string& name) override;
    bool Write(const std::string& name, std::string_view data, bool sync, std::string& error) override;
    bool Remove(const std::string& name, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool Exists(const std::string& name) override;

    std::string KeyOf(const std::string& name) const { return prefix_ + name; }

private:
    std::string prefix_;
};

}  // namespace engine
