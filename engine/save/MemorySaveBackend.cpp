/*
 * Implements the save backend on a map from name to bytes. Two switches make reads or writes fail
 * on demand, and two counters record successful writes and syncs. The write switch also stops
 * syncs, removals and renames, each before it changes the map, so a refused call leaves the blobs
 * as they were.
 */
#include "engine/save/MemorySaveBackend.h"

namespace engine {

SaveReadResult MemorySaveBackend::Read(const std::string& name) {
    SaveReadResult result;
    auto it = blobs_.find(name);
    // The result starts as Missing, and this test comes before the failure switch, so an absent
    // name reads as Missing even while reads are set to fail.
    if (it == blobs_.end()) return result;
    if (failReads_) {
        result.status = SaveReadStatus::Failed;
        result.error = "cannot read '" + name + "': the medium is unreadable";
        return result;
    }
    result.status = SaveReadStatus::Ok;
    result.data = it->second;
    return result;
}

bool MemorySaveBackend::Write(const std::string& name, std::string_view data, bool sync, std::string& error) {
    if (failWrites_) {
        error = "cannot write '" + name + "': the medium is full";
        return false;
    }
    blobs_[name] = std::string(data);
    ++writeCount_;
    if (sync) ++syncCount_;
    return true;
}

bool MemorySaveBackend::Sync(const std::string& name, std::string& error) {
    if (failWrites_) {
        error = "cannot flush '" + name + "': the medium is full";
        return false;
    }
    ++syncCount_;
    return true;
}

bool MemorySaveBackend::Remove(const std::string& name, std::string& error) {
    if (failWrites_) {
        error = "cannot delete '" + name + "': the medium is read-only";
        return false;
    }
    blobs_.erase(name);
    return true;
}

bool MemorySaveBackend::Rename(const std::string& from, const std::string& to, std::string& error) {
    auto it = blobs_.find(from);
    if (it == blobs_.end() || failWrites_) {
        error = "cannot rename '" + from + "'";
        return false;
    }
    // The data is moved out before the erase destroys its node and inserted last, so renaming a
    // blob onto itself keeps it.
    std::string data = std::move(it->second);
    blobs_.erase(it);
    blobs_[to] = std::move(data);
    return true;
}

bool MemorySaveBackend::Exists(const std::string& name) {
    return blobs_.count(name) != 0;
}

std::optional<std::string> MemorySaveBackend::Blob(const std::string& name) const {
    auto it = blobs_.find(name);
    if (it == blobs_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
