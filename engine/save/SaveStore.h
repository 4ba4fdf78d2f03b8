#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/save/SaveBackend.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveTypeAliasHook.h"

namespace engine {

enum class SaveLoadStatus { Loaded, Absent, Unusable };

struct SaveStoreOptions {
    // Waits for the disk on every write: slower, but a power cut cannot lose an acknowledged save.
    bool syncOnWrite = false;
};

// Typed values under string keys in one JSON document, written through on every change. Holds bool,
// int, float, double, string, records, and lists and string-keyed maps of these; each value carries a
// type tag so that a value read as the wrong type is caught. A file that cannot be used is set aside
// and the store carries on from its backup or from nothing; the problem is logged, never thrown.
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
    SaveStore& operator=(SaveStore&&) = default;

    // Stores (or replaces) a value and writes the document. False, with a logged error, when the write
    // failed; the value is then kept in memory and written with the next change.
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
    // Removes one key and writes the document; false when the key was absent or the write failed.
    bool DeleteKey(const std::string& key);
    std::vector<std::string> Keys();
    // Deletes the store's file; every key reads as absent afterwards. The backup is kept.
    bool DeleteAll();

    // Copies the current document to the backup, replacing an earlier one.
    bool CreateBackup();
    // Replaces the current document by the backup and writes it; false, keeping the current document,
    // when there is no usable backup.
    bool RestoreBackup();
    bool HasBackup();

    // The hook must outlive the store, or be replaced first.
    void SetTypeAliasHook(SaveTypeAliasHook* hook) { aliasHook_ = hook; }
    SaveTypeAliasHook* typeAliasHook() const { return aliasHook_; }
    void SetSyncOnWrite(bool sync) { options_.syncOnWrite = sync; }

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
    bool ReadDocument(const std::string& name, nlohmann::json& document, std::string& problem, bool& missing);
    void SetAside(const std::string& problem);
    bool Persist();
    nlohmann::json& entries();

    std::shared_ptr<SaveBackend> backend_;
    std::string name_;
    Options options_;
    SaveTypeAliasHook* aliasHook_ = nullptr;
    nlohmann::json document_;
    bool loaded_ = false;
    // Unusable keys already reported, so that a value read every frame is not logged every frame.
    std::set<std::string> reported_;
};

}  // namespace engine
