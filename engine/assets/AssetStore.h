#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetLoad.h"
#include "engine/assets/AssetReference.h"
#include "engine/scene/Handle.h"

namespace engine {

class Engine;
class GameObject;

// The engine's asynchronous asset store: designer assets (JSON documents under the assets root, named by
// runtime key: "Levels/Meadow" is "<root>/Levels/Meadow.json") loaded on demand. A load completes in a
// later frame through its `completed` event on the main thread; loaded documents stay until released.
// The store drives itself from a component on a kept object, made with the first request.
class AssetStore {
public:
    explicit AssetStore(Engine& engine, int loadFrames = 3);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // Starts loading the asset, or joins the load under way; a loaded asset completes in the next frame.
    std::shared_ptr<AssetLoad> LoadAsync(const AssetReference& reference);
    std::shared_ptr<AssetLoad> LoadAsync(const std::string& key) { return LoadAsync(AssetReference(key)); }
    // Reads the asset at once (for what must exist before the first frame); null and logged on failure.
    const nlohmann::json* LoadNow(const std::string& key);
    // The loaded document, or null while it is not loaded.
    const nlohmann::json* Loaded(const std::string& key) const;
    bool IsLoaded(const std::string& key) const { return Loaded(key) != nullptr; }
    // Forgets the loaded document; a later load reads it again.
    void Release(const std::string& key);

    // Runs `callback` on the main thread in a later frame (the store's completion step).
    void Post(std::function<void()> callback);

    // One step: advances the loads and runs what was posted before this step. Called once per frame.
    void Update();
    int pendingCount() const { return static_cast<int>(loads_.size() + posted_.size()); }
    Engine& engine() const { return *engine_; }

private:
    void EnsurePump();
    std::shared_ptr<const nlohmann::json> Read(const std::string& key, std::string& error) const;
    void Finish(AssetLoad& load);

    Engine* engine_;
    int loadFrames_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> loaded_;
    std::vector<std::shared_ptr<AssetLoad>> loads_;
    std::vector<std::function<void()>> posted_;
    Handle<GameObject> pump_;
    std::shared_ptr<AssetStore*> self_;
};

}  // namespace engine
