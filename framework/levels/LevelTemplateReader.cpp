/*
 * Turns a level asset in JSON into an engine template in two stages. Read checks the asset and
 * copies it into a plain LevelData, stopping at the first problem it finds with a message in
 * `error`. Build then gives the engine's template store a function that adds the root's
 * components, the stage markers and the shapes from that data. The checks are done before the
 * template is asked for, so the building function needs no error path of its own.
 */
#include "framework/levels/LevelTemplateReader.h"

#include <optional>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "framework/levels/EnableFromLevel.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelGCTDisable.h"
#include "framework/levels/LevelId.h"
#include "framework/levels/LevelInstaller.h"
#include "framework/levels/LevelSkybox.h"
#include "framework/levels/LevelStageMB.h"
#include "framework/levels/OCLevelFacade.h"

namespace OrvexCore::Game::Levels {

namespace {

// One entry of 'objects'. The initial values stand in for fields the asset omits: an object
// without a scale keeps 1, 1, 1 and one without a colour is white.
struct Shape {
    std::string name;
    engine::PrimitiveType type = engine::PrimitiveType::Box;
    engine::Vector3 position, rotation, scale{1, 1, 1};
    engine::Color color = engine::Color::white();
    int fromLevel = 0;
};

// The checked asset, independent of the JSON it came from. visualBounds and sky are optional so
// that an absent field can be told from a given one.
struct LevelData {
    std::string guid, levelName, season;
    bool storyLevel = true, hasBoss = false, gctDisable = false;
    std::optional<engine::Vector3> visualBounds;
    std::vector<std::string> stages;
    std::optional<std::pair<engine::Color, engine::Color>> sky;
    std::vector<Shape> shapes;
};

// `out` needs room for `count` floats. A failure part way through leaves the earlier entries
// written, so callers use the values only after a true result.
bool Numbers(const nlohmann::json& value, size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// An absent field counts as success and leaves `out` at the caller's default. `where` goes in
// front of the message, to tell which object is wrong.
bool ReadVector(const nlohmann::json& object, const char* field, engine::Vector3& out, std::string& error,
                const std::string& where) {
    auto it = object.find(field);
    if (it == object.end()) return true;
    float v[3];
    if (!Numbers(*it, 3, v)) {
        error = where + "'" + field + "' is not a list of 3 numbers";
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

bool ReadColor(const nlohmann::json& value, engine::Color& out) {
    // Alpha starts at 1, so three numbers give an opaque colour: [0.2, 0.4, 0.6] becomes (0.2,
    // 0.4, 0.6, 1). A list of four fails the first call on its size and is taken by the second.
    float v[4] = {0, 0, 0, 1};
    if (!Numbers(value, 3, v) && !Numbers(value, 4, v)) return false;
    out = engine::Color(v[0], v[1], v[2], v[3]);
    return true;
}

// The match is exact and case-sensitive, so "box" gives nothing, as does the empty string Read
// passes for a missing 'shape'.
std::optional<engine::PrimitiveType> ShapeType(const std::string& name) {
    if (name == "Box") return engine::PrimitiveType::Box;
    if (name == "Sphere") return engine::PrimitiveType::Sphere;
    if (name == "Cylinder") return engine::PrimitiveType::Cylinder;
    if (name == "Capsule") return engine::PrimitiveType::Capsule;
    if (name == "Plane") return engine::PrimitiveType::Plane;
    return std::nullopt;
}

// T decides which kind of JSON value is accepted, with no conversion: an int field takes 3 but
// refuses 3.0, which the JSON library holds as a float. An absent field succeeds and keeps the
// default in `out`.
template <class T>
bool ReadField(const nlohmann::json& object, const char* field, T& out, std::string& error,
               const char* kind) {
    auto it = object.find(field);
    if (it == object.end()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        // The comma operator sets the message first and then makes false the returned value.
        if (!it->is_boolean()) return error = std::string("'") + field + "' is not " + kind, false;
    } else if constexpr (std::is_same_v<T, int>) {
        if (!it->is_number_integer()) return error = std::string("'") + field + "' is not " + kind, false;
    } else {
        if (!it->is_string()) return error = std::string("'") + field + "' is not " + kind, false;
    }
    out = it->get<T>();
    return true;
}

bool Read(const nlohmann::json& asset, LevelData& data, std::string& error) {
    if (!asset.is_object()) return error = "the asset is not an object", false;
    if (!ReadField(asset, "guid", data.guid, error, "a string") ||
        !ReadField(asset, "levelName", data.levelName, error, "a string") ||
        !ReadField(asset, "season", data.season, error, "a string") ||
        !ReadField(asset, "storyLevel", data.storyLevel, error, "true or false") ||
        !ReadField(asset, "hasBoss", data.hasBoss, error, "true or false") ||
        !ReadField(asset, "gctDisable", data.gctDisable, error, "true or false"))
        return false;
    // ReadVector treats a missing field as success, so without this test an asset with no
    // visualBounds would still get a bounds component.
    if (asset.contains("visualBounds")) {
        engine::Vector3 size;
        if (!ReadVector(asset, "visualBounds", size, error, "")) return false;
        data.visualBounds = size;
    }
    if (auto it = asset.find("stages"); it != asset.end()) {
        if (!it->is_array()) return error = "'stages' is not a list", false;
        for (const auto& stage : *it) {
            if (!stage.is_string()) return error = "a stage is not a string", false;
            data.stages.push_back(stage.get<std::string>());
        }
    }
    if (auto it = asset.find("sky"); it != asset.end()) {
        engine::Color top, bottom;
        // A missing 'top' or 'bottom' becomes a null value here, which ReadColor refuses because
        // it is not a list. A sky is therefore given whole or not at all.
        if (!it->is_object() || !ReadColor(it->value("top", nlohmann::json()), top) ||
            !ReadColor(it->value("bottom", nlohmann::json()), bottom))
            return error = "'sky' needs a 'top' and a 'bottom' colour", false;
        data.sky = std::pair{top, bottom};
    }
    auto objects = asset.find("objects");
    // Unlike 'stages', this list is required, though it may be empty.
    if (objects == asset.end() || !objects->is_array()) return error = "'objects' is not a list", false;
    for (size_t i = 0; i < objects->size(); ++i) {
        const nlohmann::json& object = (*objects)[i];
        const std::string where = "object " + std::to_string(i) + ": ";
        if (!object.is_object()) return error = where + "is not an object", false;
        Shape shape;
        // The fallback name uses the zero-based position, so an unnamed third entry becomes
        // "Object2".
        shape.name = object.value("name", "Object" + std::to_string(i));
        auto type = ShapeType(object.value("shape", std::string()));
        if (!type)
            return error = where + "'shape' is not one of Box, Sphere, Cylinder, Capsule, Plane", false;
        shape.type = *type;
        if (!ReadVector(object, "position", shape.position, error, where) ||
            !ReadVector(object, "rotation", shape.rotation, error, where) ||
            !ReadVector(object, "scale", shape.scale, error, where))
            return false;
        if (object.contains("color") && !ReadColor(object["color"], shape.color))
            return error = where + "'color' is not a list of 3 or 4 numbers", false;
        // ReadField knows nothing of the object it reads from, so the position is put in front
        // afterwards, as in "object 2: 'fromLevel' is not a whole number".
        if (!ReadField(object, "fromLevel", shape.fromLevel, error, "a whole number")) {
            error = where + error;
            return false;
        }
        data.shapes.push_back(shape);
    }
    return true;
}

}  // namespace

std::unique_ptr<engine::Template> LevelTemplateReader::Build(engine::Engine& engine,
                                                             const nlohmann::json& asset,
                                                             const std::string& key, std::string& error) {
    LevelData data;
    if (!Read(asset, data, error)) return nullptr;
    // The template key serves as the identifier when the asset has no guid or an empty one. This
    // must come before the lambda below copies the data.
    if (data.guid.empty()) data.guid = key;
    // The data is captured by value because it is a local of this call, and the function must not
    // depend on it still being alive.
    return engine.templates().Make(key, [data](engine::GameObject& root) {
        engine::Engine& e = root.engine();
        auto* level = root.AddComponent<Level>();
        level->_storyLevel = data.storyLevel;
        level->_levelName = data.levelName;
        root.AddComponent<OCLevelFacade>();
        root.AddComponent<LevelInstaller>();
        root.AddComponent<LevelId>()->_guid = data.guid;
        if (!data.season.empty()) root.AddComponent<LevelSeasonInfo>()->_season = data.season;
        // Added even when there is no boss, unlike the season, bounds, sky and disable components,
        // which are present only when the asset asks for them.
        root.AddComponent<LevelBossInfo>()->_hasBoss = data.hasBoss;
        if (data.gctDisable) root.AddComponent<LevelGCTDisable>();
        if (data.visualBounds) root.AddComponent<LevelVisualBounds>()->_size = *data.visualBounds;
        if (data.sky)
            root.AddComponent<LevelSkybox>()->_skybox =
                engine::RenderSettings::MakeSkyMaterial(data.sky->first, data.sky->second);
        for (const std::string& stage : data.stages) {
            engine::GameObject* marker = e.CreateGameObject("Stage " + stage, &root.transform());
            marker->AddComponent<LevelStageMB>()->_id = stage;
        }
        for (const Shape& shape : data.shapes) {
            engine::GameObject* object = e.CreateGameObject(shape.name, &root.transform());
            // The object is already a child of the root, so these values are relative to the level
            // and move with it.
            object->transform().SetLocalPosition(shape.position);
            object->transform().SetLocalEulerAngles(shape.rotation);
            object->transform().SetLocalScale(shape.scale);
            engine::MeshRenderer::AddPrimitive(*object, shape.type, shape.color);
            // Zero, the default, and negative values add no component, so such a shape has no
            // level condition.
            if (shape.fromLevel > 0) object->AddComponent<EnableFromLevel>()->_fromLevel = shape.fromLevel;
        }
    });
}

}  // namespace OrvexCore::Game::Levels
