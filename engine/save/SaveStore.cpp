/*
 * Keeps the whole save as one JSON document in memory, read on first access and written back
 * whole. Access to keys goes through entries(), which loads the document if needed; changes set
 * dirty_, and FlushPending then calls WriteDocument. dirty_ means memory is ahead of the backend,
 * unsynced_ that the last write may not be on the device, and either can hold alone. A load that
 * fails ends with the backup's document or an empty one.
 */
#include "engine/save/SaveStore.h"

#include <chrono>

#include "engine/events/Log.h"
#include "engine/save/FileSaveBackend.h"

namespace engine {

namespace {

// IsDocument accepts this number alone, so raising it makes existing files unusable and sends them
// through SetAside.
constexpr int kFormatVersion = 1;
// Far deeper than any stored type nests, and shallow enough that writing the document back (which
// recurses once per level) can never run out of stack.
constexpr int kMaxNestingDepth = 64;

// Strings from outside (keys, names) may not be valid UTF-8; they must not make a save throw.
std::string Serialize(const nlohmann::json& document) {
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json EmptyDocument() {
    return nlohmann::json{{"version", kFormatVersion}, {"entries", nlohmann::json::object()}};
}

// Counted on the text, before parsing, so that a hostile file costs one pass and no deep tree.
bool NestsTooDeep(std::string_view text) {
    // Brackets inside strings do not count, and a backslash hides the character after it, so an
    // escaped quote does not end the string. The document, its entries and the entry around a
    // value take three levels, leaving a value 61 of the 64. Unbalanced closers only lower the
    // count; the parser rejects such text.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNestingDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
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

// The failure log is built from name_, not from the parameter, which has been moved from by then;
// name_ must stay declared before it.
SaveStore::SaveStore(std::shared_ptr<SaveBackend> backend, std::string name, Options options)
    : backend_(std::move(backend)),
      name_(std::move(name)),
      options_(std::move(options)),
      writeFailures_(name_) {}

SaveStore::~SaveStore() {
    // A moved-from store keeps its dirty_ flag but has no backend, and must not flush.
    if (backend_ && dirty_) FlushPending();
}

bool SaveStore::HasKey(const std::string& key) {
    auto& all = entries();
    return all.find(key) != all.end();
}

bool SaveStore::DeleteKey(const std::string& key) {
    auto& all = entries();
    if (all.erase(key) == 0) return false;
    reported_.erase(key);
    dirty_ = true;
    return true;
}

std::vector<std::string> SaveStore::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries().items()) keys.push_back(key);
    return keys;
}

bool SaveStore::DeleteAll() {
    document_ = EmptyDocument();
    // Marks the document as loaded without reading the file, so that the next access does not
    // bring the old contents back.
    loaded_ = true;
    reported_.clear();
    dirty_ = true;
    return FlushPending();
}

bool SaveStore::FlushPending() {
    if (!backend_) return false;
    if (dirty_) return WriteDocument();
    // With a 1 second interval and a sync at 10.0, a document written at 10.4 stays unsynced; the
    // first call from 11.0 on syncs it even if nothing has changed since.
    if (!unsynced_ || !SyncDue(Now())) return true;
    std::string error;
    if (!backend_->Sync(name_, error)) {
        writeFailures_.Failed(error, Now());
        return false;
    }
    unsynced_ = false;
    everSynced_ = true;
    lastSync_ = Now();
    return true;
}

bool SaveStore::CreateBackup() {
    // Without this, a store not yet read would write a null document over the backup.
    EnsureLoaded();
    std::string error;
    if (backend_->Write(backupName(), Serialize(document_), true, error)) return true;
    Log::Error("Backup '" + backupName() + "' of save file '" + name_ + "' could not be written (" + error +
               ").");
    return false;
}

bool SaveStore::RestoreBackup() {
    // Loading first deals with a damaged file and sets loaded_, so no later access can read the
    // file over the restored document.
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
    dirty_ = true;
    return FlushPending();
}

bool SaveStore::HasBackup() {
    return backend_->Exists(backupName());
}

bool SaveStore::Put(const std::string& key, std::string tag, nlohmann::json value) {
    auto& entry = entries()[key];
    // Starts the entry afresh, since a malformed one may not be an object and could not take the
    // two members.
    entry = nlohmann::json::object();
    entry["type"] = std::move(tag);
    entry["value"] = std::move(value);
    reported_.erase(key);
    dirty_ = true;
    return !writeFailures_.failing();
}

bool SaveStore::FindEntry(const std::string& key, const nlohmann::json*& value, std::string& tag) {
    const auto& all = entries();
    auto it = all.find(key);
    if (it == all.end()) return false;
    // Left null while true is returned, this tells TryLoad that the key exists but its entry is
    // malformed. Otherwise it points into document_ and is good only until the document changes.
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
    // One line per key whatever the reason, until Put, DeleteKey, DeleteAll or RestoreBackup
    // clears the mark.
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
    // Set whatever the outcome, so that a bad file is dealt with once and not on every access.
    loaded_ = true;
    std::string problem;
    std::string raw;
    bool missing = false;
    if (ReadDocument(name_, document_, problem, missing, &raw)) return;
    // In place before any recovery, so that a failed recovery still leaves a well-formed document
    // for entries().
    document_ = EmptyDocument();
    if (missing) {
        // A recovery killed after moving the damaged file aside leaves only the backup.
        if (backend_->Exists(backupName())) LoadBackupAfterLoss("is missing");
        return;
    }
    // raw is empty when the read failed or the file had no content; SetAside then has no bytes to
    // copy and renames instead.
    SetAside(problem, raw.empty() ? nullptr : &raw);
}

bool SaveStore::ReadDocument(const std::string& name, nlohmann::json& document, std::string& problem,
                             bool& missing, std::string* raw) {
    SaveReadResult read = backend_->Read(name);
    missing = read.status == SaveReadStatus::Missing;
    if (missing) return false;
    if (read.status == SaveReadStatus::Failed) {
        problem = read.error;
        return false;
    }
    if (NestsTooDeep(read.data)) {
        problem = "its values nest more than " + std::to_string(kMaxNestingDepth) + " levels deep";
        if (raw) *raw = std::move(read.data);
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(read.data, nullptr, false);
    // Noted before the data is moved into `raw`.
    const bool empty = read.data.empty();
    if (raw) *raw = std::move(read.data);
    if (parsed.is_discarded()) {
        problem = empty ? "it is empty" : "it is not valid JSON, perhaps cut short";
        return false;
    }
    if (!IsDocument(parsed, problem)) return false;
    document = std::move(parsed);
    return true;
}

// The damaged file is kept for a look, and the file itself is replaced only by a whole restored document:
// at no moment is there neither a file nor a backup to start from.
void SaveStore::SetAside(const std::string& problem, const std::string* damaged) {
    nlohmann::json backup;
    std::string backupProblem;
    bool backupMissing = false;
    const bool backupUsable = ReadDocument(backupName(), backup, backupProblem, backupMissing);
    std::string error;
    bool kept = false;
    // With a backup to restore, the damaged bytes are copied and the file stays until the flush
    // below replaces it. Without bytes or a usable backup it is renamed; if the run ends between
    // that and the flush, the next load finds the file missing and turns to the backup.
    if (damaged && backupUsable) {
        kept = backend_->Write(setAsideName(), *damaged, true, error);
    } else {
        kept = backend_->Rename(name_, setAsideName(), error);
    }
    if (kept) {
        Log::Error("Save file '" + name_ + "' cannot be used (" + problem + "); it was moved to '" +
                   setAsideName() + "'.");
    } else {
        Log::Error("Save file '" + name_ + "' cannot be used (" + problem +
                   ") and could not be moved aside (" + error + ").");
    }
    if (backupUsable) {
        document_ = std::move(backup);
        Log::Warning("Save file '" + name_ + "' was restored from its backup '" + backupName() + "'.");
        // If this flush fails, dirty_ stays set and the next FlushPending tries again.
        dirty_ = true;
        FlushPending();
        return;
    }
    Log::Error(
        "Save file '" + name_ + "' starts empty: " +
        (backupMissing ? "there is no backup" : "its backup cannot be used either (" + backupProblem + ")") +
        ".");
}

// `loss` is a phrase set into the log lines, such as "is missing". On failure document_ keeps the
// empty document from EnsureLoaded.
bool SaveStore::LoadBackupAfterLoss(const std::string& loss) {
    nlohmann::json backup;
    std::string problem;
    bool missing = false;
    if (!ReadDocument(backupName(), backup, problem, missing)) {
        Log::Error("Save file '" + name_ + "' " + loss + " and its backup '" + backupName() +
                   "' cannot be used (" + problem + "); it starts empty.");
        return false;
    }
    document_ = std::move(backup);
    Log::Warning("Save file '" + name_ + "' " + loss + "; it was restored from its backup '" + backupName() +
                 "'.");
    dirty_ = true;
    FlushPending();
    return true;
}

bool SaveStore::WriteDocument() {
    const double now = Now();
    const bool sync = SyncDue(now);
    std::string error;
    if (!backend_->Write(name_, Serialize(document_), sync, error)) {
        writeFailures_.Failed(error, now);
        return false;
    }
    dirty_ = false;
    writeFailures_.Succeeded();
    // Each write holds the whole document, so a synced one also covers earlier unsynced writes.
    unsynced_ = !sync;
    if (sync) {
        everSynced_ = true;
        lastSync_ = now;
    }
    return true;
}

bool SaveStore::SyncDue(double now) const {
    // lastSync_ means nothing before the first sync, so that one is always due. An interval of
    // zero or less makes every write sync.
    return options_.syncIntervalSeconds <= 0.0 || !everSynced_ ||
           now - lastSync_ >= options_.syncIntervalSeconds;
}

double SaveStore::Now() const {
    if (options_.clock) return options_.clock();
    // Only differences are used, so the clock's starting point does not matter; a steady clock
    // does not jump when the system time is set.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
