/*
 * Makes UI templates from JSON assets and keeps one per key. A request goes from the cache to the
 * asset store and then to Make, which checks the asset and gives the engine a build function. That
 * function applies the root node, lets the named kind add its view, and leaves the object
 * inactive. ApplyNode and BuildNode call each other to work down the children. A kind has to be
 * registered before a template naming it is made, because Make copies the kind's function.
 */
#include "framework/ui/UITemplates.h"

#include <optional>

#include "engine/assets/AssetStore.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIViewKinds.h"

namespace OrvexCore::Game::Views::UI {

namespace {

// Anything but a list of exactly two numbers gives no value, so the caller leaves that rect
// setting as it was.
std::optional<engine::Vector2> Vec2(const nlohmann::json& node, const char* field) {
    auto it = node.find(field);
    if (it == node.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return std::nullopt;
    return engine::Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
}

std::optional<engine::Color> ColorOf(const nlohmann::json& node, const char* field) {
    auto it = node.find(field);
    if (it == node.end() || !it->is_array() || (it->size() != 3 && it->size() != 4)) return std::nullopt;
    // Alpha starts at 1 for lists of three: [1, 0, 0] gives (1, 0, 0, 1), while a fourth number
    // replaces it.
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) return std::nullopt;
        v[i] = (*it)[i].get<float>();
    }
    return engine::Color(v[0], v[1], v[2], v[3]);
}

engine::TextAnchor Alignment(const std::string& name) {
    static const std::pair<const char*, engine::TextAnchor> names[] = {
        {"UpperLeft", engine::TextAnchor::UpperLeft},       {"UpperCenter", engine::TextAnchor::UpperCenter},
        {"UpperRight", engine::TextAnchor::UpperRight},     {"MiddleLeft", engine::TextAnchor::MiddleLeft},
        {"MiddleCenter", engine::TextAnchor::MiddleCenter}, {"MiddleRight", engine::TextAnchor::MiddleRight},
        {"LowerLeft", engine::TextAnchor::LowerLeft},       {"LowerCenter", engine::TextAnchor::LowerCenter},
        {"LowerRight", engine::TextAnchor::LowerRight}};
    for (const auto& [text, anchor] : names)
        if (name == text) return anchor;
    // An unknown name falls back to the centre without a log entry.
    return engine::TextAnchor::MiddleCenter;
}

}  // namespace

UITemplates::UITemplates(engine::Engine& engine, engine::AssetStore& assets)
    : engine_(&engine), assets_(&assets) {
    RegisterFrameworkKinds();
}

// Defined here because the map's unique_ptr needs the complete engine::Template to delete it, and
// the header only declares that class.
UITemplates::~UITemplates() = default;

void UITemplates::RegisterFrameworkKinds() {
    UIViewKinds::RegisterAll(*this);
}

const engine::Template* UITemplates::Get(const std::string& key, bool loadNow) {
    // A failed attempt is not cached, so a later call tries the asset again.
    if (auto it = templates_.find(key); it != templates_.end()) return it->second.get();
    const nlohmann::json* asset = loadNow ? assets_->LoadNow(key) : assets_->Loaded(key);
    return asset ? Make(key, *asset) : nullptr;
}

const engine::Template* UITemplates::Make(const std::string& key, const nlohmann::json& asset) {
    // Make can be called directly, so it looks too: a key already made keeps its first template
    // and the new asset is ignored.
    if (auto it = templates_.find(key); it != templates_.end()) return it->second.get();
    if (!asset.is_object() || !asset.contains("root") || !asset["root"].is_object()) {
        engine::Log::Error("UI template '" + key + "' has no 'root' node; nothing is made from it.");
        return nullptr;
    }
    const std::string kindName = asset.value("kind", std::string());
    // Stays empty when the asset names no kind; the build function then adds no view.
    Kind kind;
    if (!kindName.empty()) {
        auto it = kinds_.find(kindName);
        if (it == kinds_.end()) {
            engine::Log::Error("UI template '" + key + "' names the unknown view kind '" + kindName + "'.");
            return nullptr;
        }
        kind = it->second;
    }
    // Copies, so the build function does not depend on how long the asset stays loaded.
    const nlohmann::json root = asset["root"];
    const nlohmann::json fields = asset.value("fields", nlohmann::json::object());
    auto made = engine_->templates().Make(key, [root, fields, kind, key](engine::GameObject& object) {
        // ApplyNode returns at once on an object without a rect transform, so this comes first.
        object.UseTransform<engine::RectTransform>();
        ApplyNode(object, root, key);
        // Runs after the nodes are built because the kind finds its parts by path.
        if (kind) kind(object, UITemplateParts(object, fields));
        // Comes last, so an "active": true on the root node does not stick.
        object.SetActive(false);
    });
    // The map owns the template; nothing here erases entries, so the pointer stays good as long as
    // this object lives.
    return templates_.emplace(key, std::move(made)).first->second.get();
}

engine::GameObject* UITemplates::BuildNode(engine::Engine& engine, const nlohmann::json& node,
                                           engine::Transform* parent, const std::string& asset) {
    if (!node.is_object()) {
        engine::Log::Error("UI asset '" + asset + "': a node is not an object; it is left out.");
        return nullptr;
    }
    engine::RectTransform* rect =
        engine::RectTransform::Create(engine, node.value("name", std::string("Node")), parent);
    ApplyNode(rect->gameObject(), node, asset);
    return &rect->gameObject();
}

void UITemplates::ApplyNode(engine::GameObject& object, const nlohmann::json& node,
                            const std::string& asset) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform());
    if (!rect) return;
    if (node.contains("name") && node["name"].is_string()) object.SetName(node["name"].get<std::string>());
    // Stretch goes first so the more specific settings can override it: with "anchorMax": [1, 0.5]
    // the anchors end up at (0, 0) and (1, 0.5).
    if (node.value("stretch", false)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // A single anchor puts both corners on one point; a following anchorMin or anchorMax can still
    // move one of them.
    if (auto anchor = Vec2(node, "anchor")) rect->SetAnchors(*anchor, *anchor);
    if (auto min = Vec2(node, "anchorMin")) rect->SetAnchorMin(*min);
    if (auto max = Vec2(node, "anchorMax")) rect->SetAnchorMax(*max);
    if (auto pivot = Vec2(node, "pivot")) rect->SetPivot(*pivot);
    if (auto size = Vec2(node, "size")) rect->SetSizeDelta(*size);
    if (auto position = Vec2(node, "position")) rect->SetAnchoredPosition(*position);
    if (auto it = node.find("scale"); it != node.end() && it->is_number()) {
        const float scale = it->get<float>();
        rect->SetLocalScale({scale, scale, scale});
    }
    if (auto it = node.find("image"); it != node.end() && it->is_object()) {
        auto* image = object.AddComponent<engine::Image>();
        image->SetSprite(it->value("sprite", std::string()));
        if (auto color = ColorOf(*it, "color")) image->SetColor(*color);
        image->SetRaycastTarget(it->value("raycast", false));
        image->SetPreserveAspect(it->value("preserveAspect", false));
        if (it->value("filled", false)) {
            image->SetType(engine::Image::Type::Filled);
            image->SetFillAmount(it->value("fill", 1.0f));
        }
    }
    if (auto it = node.find("text"); it != node.end() && it->is_object()) {
        auto* text = object.AddComponent<engine::Text>();
        text->SetText(it->value("value", std::string()));
        text->SetFontSize(it->value("size", 40));
        text->SetColor(ColorOf(*it, "color").value_or(engine::Color::white()));
        text->SetAlignment(Alignment(it->value("align", std::string("MiddleCenter"))));
        text->SetRaycastTarget(false);
    }
    if (node.value("button", false)) object.AddComponent<engine::Button>();
    if (auto it = node.find("group"); it != node.end() && it->is_object()) {
        auto* group = object.AddComponent<engine::CanvasGroup>();
        group->SetAlpha(it->value("alpha", 1.0f));
        group->SetBlocksRaycasts(it->value("blocksRaycasts", true));
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            engine::Log::Error("UI asset '" + asset + "': 'children' of '" + object.name() +
                               "' is not a list.");
        } else {
            // Children are built depth first in list order; one that is not an object is logged
            // and skipped, and its siblings are still built.
            for (const auto& child : *it) BuildNode(object.engine(), child, &object.transform(), asset);
        }
    }
    if (node.contains("active") && node["active"].is_boolean()) object.SetActive(node["active"].get<bool>());
}

}  // namespace OrvexCore::Game::Views::UI
