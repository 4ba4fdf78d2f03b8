#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/ui/UITemplateParts.h"

namespace engine {
class AssetStore;
class Engine;
class Template;
class Transform;
}  // namespace engine

namespace OrvexCore::Game::Views::UI {

// Screen-space UI templates made from designer assets of the asset store ("UI/<Name>"):
//   {"kind": "UserSettingsDialog", "fields": {"_hideOnCloseClick": true}, "root": <node>}
// A node: {"name", "anchor": [x, y] | "anchorMin"/"anchorMax", "stretch": true, "pivot", "position",
//   "size", "scale", "active", "image": {"sprite", "color", "raycast", "filled", "fill"},
//   "text": {"value", "size", "color", "align"}, "button": true, "group": {"alpha", "blocksRaycasts"},
//   "children": [<node>, ...]}. The kind names the view added to the root, which then reads its parts by
// path and its fields. Templates start inactive; what cannot be read is logged and left out.
class UITemplates {
public:
    using Kind = std::function<void(engine::GameObject& root, const UITemplateParts& parts)>;

    UITemplates(engine::Engine& engine, engine::AssetStore& assets);
    ~UITemplates();

    // The template of a loaded (or, with `loadNow`, at once readable) asset; null and logged when the asset
    // is missing or broken.
    const engine::Template* Get(const std::string& key, bool loadNow = true);
    const engine::Template* Make(const std::string& key, const nlohmann::json& asset);

    // The view kinds templates may name; the framework's own are registered at construction.
    void RegisterKind(const std::string& name, Kind kind) { kinds_[name] = std::move(kind); }
    template <class T>
    void RegisterKind(const std::string& name) {
        RegisterKind(name, [](engine::GameObject& root, const UITemplateParts& parts) {
            root.AddComponent<T>()->ReadTemplate(parts);
        });
    }

    // Builds one node tree under `parent` (the demo and scenes build their fixed UI this way).
    static engine::GameObject* BuildNode(engine::Engine& engine, const nlohmann::json& node,
                                         engine::Transform* parent, const std::string& asset);

    engine::AssetStore& assets() const { return *assets_; }

    // Sets up an object that already has a rect transform from a node, and builds the node's children.
    static void ApplyNode(engine::GameObject& object, const nlohmann::json& node, const std::string& asset);

private:
    void RegisterFrameworkKinds();

    engine::Engine* engine_;
    engine::AssetStore* assets_;
    std::map<std::string, Kind> kinds_;
    std::map<std::string, std::unique_ptr<engine::Template>> templates_;
};

}  // namespace OrvexCore::Game::Views::UI
