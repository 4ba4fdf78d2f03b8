#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class SaveReadStatus { Ok, Missing, Failed };

struct SaveReadResult {
    SaveReadStatus status = SaveReadStatus::Missing;
    std::string data;
    // Why a read failed, for the log.
    std::string error;
};

// Where a save store keeps its documents: named blobs (files, browser storage keys, memory). A write
// replaces a blob as a whole or not at all, so that a crash never leaves half a document behind.
class SaveBackend {
public:
    virtual ~SaveBackend() = default;

    virtual SaveReadResult Read(const std::string& name) = 0;
    // `sync` asks for the data to be on stable storage before returning, where the medium has such a notion.
    virtual bool Write(const std::string& name, std::string_view data, bool sync, std::string& error) = 0;
    // Removing an absent blob succeeds.
    virtual bool Remove(const std::string& name, std::string& error) = 0;
    // Replaces `to` if it exists.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    virtual bool Exists(const std::string& name) = 0;
    // Puts a blob written without `sync` on stable storage; media without such a notion have nothing to do.
    virtual bool Sync(const std::string& /*name*/, std::string& /*error*/) { return true; }
};

}  // namespace engine
