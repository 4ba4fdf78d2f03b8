/*
 * Builds one of three kinds of story collection from a JSON asset, chosen by its 'type'. ReadRefs
 * turns each list of levels into asset references, and Read fits them into the chosen collection.
 * Faulty entries are logged through Report and dropped while the rest is kept; only an asset that
 * is not an object or has an unknown type gives null.
 */
#include "framework/levels/LevelsCollectionReader.h"

#include "engine/events/Log.h"
#include "framework/levels/LoopedTailStoryLevelsCollection.h"
#include "framework/levels/SeasonsStoryLevelsCollection.h"
#include "framework/levels/SimpleStoryLevelsCollection.h"

namespace OrvexCore::Game::Levels {

namespace {

void Report(const std::string& name, const std::string& problem) {
    engine::Log::Error("Levels collection '" + name + "': " + problem);
}

// A missing field gives an empty list without a message, while a field that is not a list is
// reported. Dropped entries leave no gap, so later levels move up: if entry 1 of 3 is bad, entry 2
// ends at index 1.
LevelRefs ReadRefs(const nlohmann::json& asset, const char* field, const std::string& name) {
    LevelRefs refs;
    auto it = asset.find(field);
    if (it == asset.end()) return refs;
    if (!it->is_array()) {
        Report(name, std::string("'") + field + "' is not a list");
        return refs;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        if (entry.is_string()) {
            refs.push_back(std::make_shared<engine::AssetReference>(entry.get<std::string>()));
        } else if (entry.is_object() && entry.value("key", nlohmann::json()).is_string()) {
            // The guid is optional, and one that is not a string is treated as absent instead of
            // costing the level its place.
            std::string guid = entry.contains("guid") && entry["guid"].is_string()
                                   ? entry["guid"].get<std::string>()
                                   : std::string();
            refs.push_back(std::make_shared<engine::AssetReference>(entry["key"].get<std::string>(), guid));
        } else {
            Report(name, std::string("entry ") + std::to_string(i) + " of '" + field +
                             "' names no level; it is left out");
        }
    }
    return refs;
}

}  // namespace

std::shared_ptr<StoryLevelsCollection> LevelsCollectionReader::Read(const nlohmann::json& asset,
                                                                    const std::string& name) {
    if (!asset.is_object()) {
        Report(name, "is not an object");
        return nullptr;
    }
    // An asset that names no type is read as a simple collection.
    const std::string type = asset.value("type", std::string("SimpleStoryLevelsCollection"));
    if (type == "SimpleStoryLevelsCollection") {
        auto collection = std::make_shared<SimpleStoryLevelsCollection>();
        collection->_levelsRef = ReadRefs(asset, "levels", name);
        return collection;
    }
    if (type == "LoopedTailStoryLevelsCollection") {
        auto collection = std::make_shared<LoopedTailStoryLevelsCollection>();
        collection->_levelsRef = ReadRefs(asset, "levels", name);
        for (LevelRef& loopable : ReadRefs(asset, "loopableLevels", name)) {
            bool inStory = false;
            // Each ReadRefs call makes new reference objects, so the same level in both lists has
            // two different pointers. The identifiers are compared instead, and the story list
            // must be filled before this loop.
            for (const LevelRef& level : collection->_levelsRef)
                inStory = inStory || level->AssetGUID() == loopable->AssetGUID();
            if (inStory)
                collection->_loopableLevelsRef.push_back(std::move(loopable));
            else
                Report(name, "loopable level '" + loopable->runtimeKey() +
                                 "' is not a story level; it is left out");
        }
        return collection;
    }
    if (type == "SeasonsStoryLevelsCollection") {
        auto collection = std::make_shared<SeasonsStoryLevelsCollection>();
        std::vector<SeasonsStoryLevelsCollection::Season> seasons;
        auto it = asset.find("seasons");
        if (it != asset.end() && it->is_array()) {
            for (const nlohmann::json& season : *it) {
                // A missing name reads as null here and so fails the string test. The whole season
                // goes, with its levels, and the following seasons take up earlier story indices.
                if (!season.is_object() || !season.value("season", nlohmann::json()).is_string()) {
                    Report(name, "a season has no name; it is left out");
                    continue;
                }
                seasons.push_back({season["season"].get<std::string>(), ReadRefs(season, "levels", name)});
            }
        } else {
            // The collection is still returned in this case, with no seasons and no levels.
            Report(name, "'seasons' is not a list");
        }
        // SetSeasons also builds the flat story list, which the other seasons methods count their
        // level indices in.
        collection->SetSeasons(std::move(seasons));
        return collection;
    }
    Report(name, "unknown collection type '" + type + "'");
    return nullptr;
}

}  // namespace OrvexCore::Game::Levels
