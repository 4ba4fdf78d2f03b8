#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// One asynchronous load of the asset store. Progress rises over the frames the load takes; the load is
// done in a later frame than the one that asked for it, and `completed` fires then, on the main thread.
// A missing or unreadable asset is done and failed, with the reason in `error`.
class AssetLoad {
public:
    explicit AssetLoad(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    // The loaded document; null until done, and for a failed load.
    const nlohmann::json* document() const { return document_.get(); }

    Event<AssetLoad&> completed;

private:
    friend class AssetStore;
    std::string key_;
    float progress_ = 0.0f;
    int frames_ = 0;
    bool isDone_ = false;
    bool failed_ = false;
    std::string error_;
    std::shared_ptr<const nlohmann::json> document_;
};

}  // namespace engine
