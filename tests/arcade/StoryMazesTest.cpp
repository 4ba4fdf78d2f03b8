/*
 * Loads the story's level files from the source tree and checks that each one reads as a maze,
 * builds as a template and leaves enough time to collect its coins. ReadAsset supplies the JSON,
 * MazeLevel turns it into cells, and Distances measures the walk from one cell to the cells it can
 * reach. The test chains those walks from coin to coin and turns the length into seconds with the
 * tuned ball speed.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <string>

#include "arcade/ArcadeTuning.h"
#include "arcade/MazeLevel.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "framework/levels/LevelTemplateReader.h"

namespace {

using arcade::MazeLevel;

// Parsing runs with exceptions off, so an absent or malformed file gives a discarded value, which
// is not an object, rather than a throw.
nlohmann::json ReadAsset(const std::string& key) {
    std::ifstream file(std::string(HOTEL_SOURCE_DIR) + "/assets/" + key + ".json");
    return nlohmann::json::parse(file, nullptr, false);
}

// Cells from `from` to every open cell, walking the four ways.
std::map<std::pair<int, int>, int> Distances(const MazeLevel& maze, std::pair<int, int> from) {
    // The map is also the visited set; breadth-first order makes the first distance stored for a
    // cell its shortest.
    std::map<std::pair<int, int>, int> distance{{from, 0}};
    std::deque<std::pair<int, int>> open{from};
    while (!open.empty()) {
        auto [column, row] = open.front();
        open.pop_front();
        for (auto [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            std::pair next{column + dc, row + dr};
            // No bounds are checked here, so the walk relies on IsWall to stop it at the maze's
            // edge.
            if (maze.IsWall(next.first, next.second) || distance.count(next)) continue;
            distance[next] = distance[{column, row}] + 1;
            open.push_back(next);
        }
    }
    return distance;
}

TEST(StoryMazes, EveryStoryLevelIsAPlayableMazeWithTimeToSpare) {
    const nlohmann::json story = ReadAsset("Levels/ArcadeStory");
    ASSERT_TRUE(story.is_object());
    ASSERT_GE(story["levels"].size(), 10u) << "at least ten story levels";
    ASSERT_FALSE(story["loopableLevels"].empty()) << "the story loops";
    arcade::ArcadeTuning tuning;
    const nlohmann::json tuningAsset = ReadAsset("Arcade/Tuning");
    tuning.Read(engine::DataReader(&tuningAsset, {"Data file", "Arcade/Tuning"}));
    EXPECT_GT(tuning.ballSpeed, 0.0f);
    engine::Engine engine;
    for (const auto& entry : story["levels"]) {
        const std::string key = entry.get<std::string>();
        const nlohmann::json asset = ReadAsset(key);
        std::string error;
        auto maze = MazeLevel::Read(asset, error);
        ASSERT_TRUE(maze) << key << ": " << error;
        EXPECT_NE(OrvexCore::Game::Levels::LevelTemplateReader::Build(engine, asset, key, error), nullptr)
            << key << ": " << error;

        // A greedy walk to the nearest coin left, again and again, must fit in half the time.
        std::pair<int, int> at = maze->Cells('S').front();
        auto coins = maze->Cells('o');
        int steps = 0;
        while (!coins.empty()) {
            const auto distance = Distances(*maze, at);
            // The end iterator stands for "none yet", and is still there after the loop if no
            // remaining coin can be reached.
            auto nearest = coins.end();
            for (auto it = coins.begin(); it != coins.end(); ++it)
                if (distance.count(*it) &&
                    (nearest == coins.end() || distance.at(*it) < distance.at(*nearest)))
                    nearest = it;
            ASSERT_NE(nearest, coins.end()) << key << ": a coin cannot be reached";
            steps += distance.at(*nearest);
            at = *nearest;
            coins.erase(nearest);
        }
        // For example, 40 steps of size 1 at speed 4 take 10 seconds, so the level must allow more
        // than 20.
        const float seconds = static_cast<float>(steps) * maze->cellSize / tuning.ballSpeed;
        EXPECT_LT(seconds * 2.0f, maze->seconds) << key;
    }
}

}  // namespace
