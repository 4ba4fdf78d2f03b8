#include "engine/save/SaveStore.h"

#include "engine/events/Log.h"
#include "engine/save/FileSaveBackend.h"

namespace engine {

namespace {

constexpr int kFormatVersion = 1;

// Strings from outside (keys, names) may not be valid UTF-8; they must not make a save throw.
std::string Serialize(const nlohmann::json& document) {
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json EmptyDocument() {
    return nlohmann::json{{"version", kFormatVersion}, {"entries", nlohmann::json::object()}};
}

bool IsDocument(const nlohmann::json& document, std::string& problem) {
    if (!document.is_object()) {
        problem = "its top level is not an object";
        return false;
    }
    auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) {
        problem = "it has no format version";
        return false;
    }
    if (version->get<std::int64_t>() != kFormatVersion) {
        problem = "its format version " + version->dump() + " is not " + std::to_string(kFormatVersion);
        return false;
    }
    auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) {
        problem = "it has no entries";
        return false;
    }
    return true;
}

}  // namespace

SaveStore::SaveStore(std::string path, Options options)
    : SaveStore(std::make_shared<FileSaveBackend>(), std::move(path), options) {}

SaveStore::SaveStore(std::shared_ptr<SaveBackend> backend, std::string name, Options options)
    : backend_(std::move(backend)), name_(std::move(name)), options_(options) {}

bool SaveStore::HasKey(const std::string& key) {
    auto& all = entries();
    return all.find(key) != all.end();
}

bool SaveStore::DeleteKey(const std::string& key) {
    auto& all = entries();
    if (all.erase(key) == 0) return false;
    reported_.erase(key);
    return Persist();
}

std::vector<std::string> SaveStore::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries().items()) keys.push_back(key);
    return keys;
}

bool SaveStore::DeleteAll() {
    document_ = EmptyDocument();
    loaded_ = true;
    reported_.clear();
    std::string error;
    if (backend_->Remove(name_, error)) return true;
    Log::Error("Save file '" + name_ + "' could not be deleted (" + error + ").");
    return false;
}

bool SaveStore::CreateBackup() {
    EnsureLoaded();
    std::string error;
    if (backend_->Write(backupName(), Serialize(document_), options_.syncOnWrite, error)) return true;
    Log::Error("Backup '" + backupName() + "' of save file '" + name_ + "' could not be written (" + error +
               ").");
    return false;
}

bool SaveStore::RestoreBackup() {
    EnsureLoaded();
    nlohmann::json backup;
    std::string problem;
    bool missing = false;
    if (!ReadDocument(backupName(), backup, problem, missing)) {
        Log::Error("Save file '" + name_ + "' was not restored: its backup '" + backupName() + "' " +
                   (missing ? std::string("does not exist") : "cannot be used (" + problem + ")") + ".");
        return false;
    }
    document_ = std::move(backup);
    reported_.clear();
    return Persist();
}

bool SaveStore::HasBackup() {
    return backend_->Exists(backupName());
}

bool SaveStore::Put(const std::string& key, std::string tag, nlohmann::json value) {
    auto& entry = entries()[key];
    entry = nlohmann::json::object();
    entry["type"] = std::move(tag);
    entry["value"] = std::move(value);
    reported_.erase(key);
    return Persist();
}

bool SaveStore::FindEntry(const std::string& key, const nlohmann::json*& value, std::string& tag) {
    const auto& all = entries();
    auto it = all.find(key);
    if (it == all.end()) return false;
    value = nullptr;
    if (it->is_object()) {
        auto typeTag = it->find("type");
        auto stored = it->find("value");
        if (typeTag != it->end() && typeTag->is_string() && stored != it->end()) {
            tag = typeTag->get<std::string>();
            value = &*stored;
            return true;
        }
    }
    ReportUnusable(key, "its entry has no type tag and value");
    return true;
}

void SaveStore::ReportUnusable(const std::string& key, const std::string& why) {
    if (!reported_.insert(key).second) return;
    Log::Error("Save file '" + name_ + "': the value under key '" + key + "' is unusable (" + why +
               "); the default is used.");
}

nlohmann::json& SaveStore::entries() {
    EnsureLoaded();
    return document_["entries"];
}

void SaveStore::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    std::string problem;
    bool missing = false;
    if (ReadDocument(name_, document_, problem, missing)) return;
    document_ = EmptyDocument();
    if (missing) return;
    SetAside(problem);
}

bool SaveStore::ReadDocument(const std::string& name, nlohmann::json& document, std::string& problem,
                             bool& missing) {
    SaveReadResult read = backend_->Read(name);
    missing = read.status == SaveReadStatus::Missing;
    if (missing) return false;
    if (read.status == SaveReadStatus::Failed) {
        problem = read.error;
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(read.data, nullptr, false);
    if (parsed.is_discarded()) {
        problem = read.data.empty() ? "it is empty" : "it is not valid JSON, perhaps cut short";
        return false;
    }
    if (!IsDocument(parsed, problem)) return false;
    document = std::move(parsed);
    return true;
}

void SaveStore::SetAside(const std::string& problem) {
    std::string error;
    if (backend_->Rename(name_, setAsideName(), error)) {
        Log::Error("Save file '" + name_ + "' cannot be used (" + problem + "); it was moved to '" +
                   setAsideName() + "'.");
    } else {
        Log::Error("Save file '" + name_ + "' cannot be used (" + problem +
                   ") and could not be moved aside (" + error + ").");
    }
    nlohmann::json backup;
    std::string backupProblem;
    bool missing = false;
    if (ReadDocument(backupName(), backup, backupProblem, missing)) {
        document_ = std::move(backup);
        Log::Warning("Save file '" + name_ + "' was restored from its backup '" + backupName() + "'.");
        Persist();
        return;
    }
    Log::Error("Save file '" + name_ + "' starts empty: " +
               (missing ? "there is no backup" : "its backup cannot be used either (" + backupProblem + ")") +
               ".");
}

bool SaveStore::Persist() {
    std::string error;
    if (backend_->Write(name_, Serialize(document_), options_.syncOnWrite, error)) return true;
    Log::Error("Save file '" + name_ + "' could not be written (" + error +
               "); the change is kept in memory.");
    return false;
}

}  // namespace engine
