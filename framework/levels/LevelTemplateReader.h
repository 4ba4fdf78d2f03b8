#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
class Template;
}  // namespace engine

namespace OrvexCore::Game::Levels {

// Makes a level template from a level asset:
//   {"guid": "meadow-01", "levelName": "Meadow", "storyLevel": true, "visualBounds": [12, 4, 12],
//    "season": "Spring", "hasBoss": false, "stages": ["gate", "tower"],
//    "sky": {"top": [r, g, b], "bottom": [r, g, b]},
//    "objects": [{"name": "Ground", "shape": "Plane", "position": [0, 0, 0], "rotation": [0, 0, 0],
//                 "scale": [12, 1, 12], "color": [r, g, b], "fromLevel": 0}, ...]}
// The root carries the Level, its installer and facade and the marker components; each object is a shape
// under it. A broken asset gives none, and `error` says what is wrong.
class LevelTemplateReader {
public:
    static std::unique_ptr<engine::Template> Build(engine::Engine& engine, const nlohmann::json& asset,
                                                   const std::string& key, std::string& error);
};

}  // namespace OrvexCore::Game::Levels
