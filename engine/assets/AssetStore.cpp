/*
 * Loads JSON documents over several steps and caches them by key. LoadAsync queues a shared load
 * record and makes sure the pump object exists; the pump's component calls Update, which picks the
 * loads that are due and hands them to Finish, where the document comes from the cache or the disk
 * and the event fires. LoadNow goes round the queue but fills the same cache, so a queued load of
 * that key becomes due at the next step.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetStorePump.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

AssetStore::AssetStore(Engine& engine, int loadFrames)
    : engine_(&engine), loadFrames_(std::max(1, loadFrames)), self_(std::make_shared<AssetStore*>(this)) {}

// Nulling the shared cell tells the pump's component, which has only a weak pointer to it, that
// there is no store left to step.
AssetStore::~AssetStore() {
    *self_ = nullptr;
    if (pump_) engine_->Destroy(pump_.get());
}

std::shared_ptr<AssetLoad> AssetStore::LoadAsync(const AssetReference& reference) {
    const std::string& key = reference.runtimeKey();
    // Only the key is compared, so references with different identifiers but one key share a
    // record.
    for (const auto& load : loads_)
        if (load->key() == key) return load;
    auto load = std::make_shared<AssetLoad>(key);
    // An invalid key is queued like the rest, so the caller has time to subscribe before the
    // failure is announced; Update treats it as due at its next step.
    if (!reference.RuntimeKeyIsValid()) {
        load->failed_ = true;
        load->error_ = "'" + key + "' is not a valid asset key";
    }
    loads_.push_back(load);
    EnsurePump();
    return load;
}

// The cache owns the returned document: after Release the pointer holds good only while a finished
// AssetLoad still shares it.
const nlohmann::json* AssetStore::LoadNow(const std::string& key) {
    if (const nlohmann::json* loaded = Loaded(key)) return loaded;
    std::string error;
    std::shared_ptr<const nlohmann::json> document;
    if (AssetReference(key).RuntimeKeyIsValid())
        document = Read(key, error);
    else
        error = "'" + key + "' is not a valid asset key";
    if (!document) {
        Log::Error("Asset '" + key + "' could not be loaded: " + error);
        return nullptr;
    }
    loaded_[key] = document;
    return document.get();
}

const nlohmann::json* AssetStore::Loaded(const std::string& key) const {
    auto it = loaded_.find(key);
    return it == loaded_.end() ? nullptr : it->second.get();
}

void AssetStore::Release(const std::string& key) {
    loaded_.erase(key);
}

void AssetStore::Post(std::function<void()> callback) {
    // Calling an empty std::function throws, so it is dropped here.
    if (!callback) return;
    posted_.push_back(std::move(callback));
    EnsurePump();
}

void AssetStore::Update() {
    // Only what was asked for before this step runs in it: a callback that posts again waits a frame.
    std::vector<std::shared_ptr<AssetLoad>> due;
    for (const auto& load : loads_) {
        // Failed and cached loads skip the frame count and are due at once. With loadFrames_ at 3,
        // other loads show progress 1/3, then 2/3, and fall due on the third step.
        if (!load->failed_ && !IsLoaded(load->key()) && ++load->frames_ < loadFrames_) {
            load->progress_ = static_cast<float>(load->frames_) / static_cast<float>(loadFrames_);
            continue;
        }
        due.push_back(load);
    }
    // Due loads leave the queue before any event fires, so a handler asking for the same key gets
    // a new record instead of joining one already being finished.
    std::erase_if(loads_,
                  [&](const auto& load) { return std::find(due.begin(), due.end(), load) != due.end(); });
    std::vector<std::function<void()>> posted = std::move(posted_);
    posted_.clear();
    auto alive = std::weak_ptr<AssetStore*>(self_);
    for (const auto& load : due) {
        Finish(*load);
        if (alive.expired() || !*self_) return;
    }
    for (auto& callback : posted) {
        callback();
        if (alive.expired() || !*self_) return;
    }
}

void AssetStore::Finish(AssetLoad& load) {
    if (!load.failed_) {
        if (auto it = loaded_.find(load.key()); it != loaded_.end()) {
            load.document_ = it->second;
        } else if (auto document = Read(load.key(), load.error_)) {
            // Cached before the event fires, so a handler can already find the document through
            // Loaded.
            loaded_[load.key()] = document;
            load.document_ = document;
        } else {
            load.failed_ = true;
        }
    }
    if (load.failed_) Log::Error("Asset '" + load.key() + "' could not be loaded: " + load.error_);
    // A failed load also ends at progress 1 and done, so handlers must check failed() before using
    // the document.
    load.progress_ = 1.0f;
    load.isDone_ = true;
    load.completed.Invoke(load);
}

std::shared_ptr<const nlohmann::json> AssetStore::Read(const std::string& key, std::string& error) const {
    const std::string path = engine_->AssetPath(key + ".json");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "no file at '" + path + "'";
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The last argument turns exceptions off; bad text gives a discarded value instead.
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        error = "'" + path + "' is not valid JSON";
        return nullptr;
    }
    return std::make_shared<const nlohmann::json>(std::move(document));
}

void AssetStore::EnsurePump() {
    if (pump_) return;
    GameObject* host = engine_->CreateGameObject("AssetStore");
    engine_->DontDestroyOnLoad(*host);
    host->AddComponent<AssetStorePump>(std::weak_ptr<AssetStore*>(self_));
    pump_ = host;
}

}  // namespace engine
