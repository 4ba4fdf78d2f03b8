#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/save/SaveBackend.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveTypeAliasHook.h"
#include "engine/save/SaveWriteFailureLog.h"

namespace engine {

enum class SaveLoadStatus { Loaded, Absent, Unusable };

struct SaveStoreOptions {
    // The longest a written document waits before it is flushed to the device (fsync), so about what a
    // power cut can lose; waiting for the device on every write costs milliseconds a frame. 0 waits on
    // every write.
    double syncIntervalSeconds = 1.0;
    // Seconds on a steady clock, for the sync interval and the pacing of error lines; a steady clock of
    // the system when empty. Tests set their own.
    std::function<double()> clock;
};

// Typed values under string keys in one JSON document. Changes collect in memory and are written
// together, atomically, by FlushPending: the engine calls it at the end of every frame, other users call
// it themselves, and the store flushes what is pending when it goes away. Holds bool, int, float, double,
// string, records, and lists and string-keyed maps of these; each value carries a type tag so that a
// value read as the wrong type is caught. A file that cannot be used is set aside and the store carries
// on from its backup or from nothing; the problem is logged, never thrown.
class SaveStore {
public:
    using Options = SaveStoreOptions;

    // A store kept in the file at `path`.
    explicit SaveStore(std::string path, Options options = {});
    // A store kept in `backend` under `name`.
    SaveStore(std::shared_ptr<SaveBackend> backend, std::string name, Options options = {});
    // Two stores over one file would overwrite each other's keys; share one store instead.
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    SaveStore(SaveStore&&) = default;
    SaveStore& operator=(SaveStore&&) = delete;
    ~SaveStore();

    // Stores (or replaces) a value; it reaches the file with the next FlushPending. False while the file
    // cannot be written (the last flush failed): the value is kept in memory until writing works again.
    template <class T>
    bool Save(const std::string& key, const T& value) {
        static_assert(save_codec::IsStorable<T>(), "the save store cannot hold this type");
        return Put(key, save_codec::TagOf<T>(aliasHook_), save_codec::Encode(value));
    }

    // The value under `key`, or `defaultValue` when the key is absent or holds something unusable (which
    // is logged once, naming the file and the key).
    template <class T>
    T Load(const std::string& key, const T& defaultValue) {
        T value = defaultValue;
        if (TryLoad(key, value) != SaveLoadStatus::Loaded) return defaultValue;
        return value;
    }

    // Like Load, but a loaded value that `usable` rejects (a number out of its range) is unusable too:
    // logged once, naming the file, the key and `requirement`, and the default is used.
    template <class T, class Usable>
    T Load(const std::string& key, const T& defaultValue, Usable&& usable, const std::string& requirement) {
        T value = defaultValue;
        if (TryLoad(key, value) != SaveLoadStatus::Loaded) return defaultValue;
        if (usable(value)) return value;
        ReportUnusable(key, "it " + requirement);
        return defaultValue;
    }

    // Like Load, but says what happened; `out` is changed only when the value was loaded.
    template <class T>
    SaveLoadStatus TryLoad(const std::string& key, T& out) {
        static_assert(save_codec::IsStorable<T>(), "the save store cannot hold this type");
        const nlohmann::json* value = nullptr;
        std::string tag;
        if (!FindEntry(key, value, tag)) return SaveLoadStatus::Absent;
        if (!value) return SaveLoadStatus::Unusable;
        if (!save_codec::TagNames<T>(tag, aliasHook_)) {
            ReportUnusable(key, "it holds a '" + tag + "', not a '" + save_codec::TagOf<T>(aliasHook_) + "'");
            return SaveLoadStatus::Unusable;
        }
        T decoded = out;
        std::string error;
        if (!save_codec::Decode(*value, decoded, error)) {
            ReportUnusable(key, "its '" + tag + "' value cannot be read: " + error);
            return SaveLoadStatus::Unusable;
        }
        out = std::move(decoded);
        return SaveLoadStatus::Loaded;
    }

    bool HasKey(const std::string& key);
    // Removes one key, written with the next flush; false when the key was absent.
    bool DeleteKey(const std::string& key);
    std::vector<std::string> Keys();
    // Empties the store at once: every key reads as absent afterwards and the file holds an empty
    // document (a missing file beside a backup reads as an interrupted recovery). The backup is kept.
    bool DeleteAll();

    // Writes the pending changes, if any, in one atomic write; flushes written data to the device once
    // the sync interval has passed. False, with a logged error (paced while the medium keeps refusing),
    // when the write failed; the changes stay pending and the next call tries again.
    bool FlushPending();
    bool HasPendingChanges() const { return dirty_; }

    // Copies the current document, pending changes included, to the backup, replacing an earlier one.
    bool CreateBackup();
    // Replaces the current document by the backup and writes it at once; false, keeping the current
    // document, when there is no usable backup.
    bool RestoreBackup();
    bool HasBackup();

    // The hook must outlive the store, or be replaced first.
    void SetTypeAliasHook(SaveTypeAliasHook* hook) { aliasHook_ = hook; }
    SaveTypeAliasHook* typeAliasHook() const { return aliasHook_; }
    void SetSyncInterval(double seconds) { options_.syncIntervalSeconds = seconds; }

    const std::string& name() const { return name_; }
    std::string backupName() const { return name_ + ".bak"; }
    // Where an unusable file is moved, so that it can still be looked at.
    std::string setAsideName() const { return name_ + ".corrupt"; }

private:
    bool Put(const std::string& key, std::string tag, nlohmann::json value);
    // False when the key is absent; `value` is null when the entry is malformed (already reported).
    bool FindEntry(const std::string& key, const nlohmann::json*& value, std::string& tag);
    void ReportUnusable(const std::string& key, const std::string& why);
    void EnsureLoaded();
    bool ReadDocument(const std::string& name, nlohmann::json& document, std::string& problem, bool& missing,
                      std::string* raw = nullptr);
    void SetAside(const std::string& problem, const std::string* damaged);
    bool LoadBackupAfterLoss(const std::string& loss);
    bool WriteDocument();
    bool SyncDue(double now) const;
    double Now() const;
    nlohmann::json& entries();

    std::shared_ptr<SaveBackend> backend_;
    std::string name_;
    Options options_;
    SaveTypeAliasHook* aliasHook_ = nullptr;
    nlohmann::json document_;
    bool loaded_ = false;
    bool dirty_ = false;
    // Written but perhaps not yet on the device.
    bool unsynced_ = false;
    bool everSynced_ = false;
    double lastSync_ = 0.0;
    SaveWriteFailureLog writeFailures_;
    // Unusable keys already reported, so that a value read every frame is not logged every frame.
    std::set<std::string> reported_;
};

}  // namespace engine
