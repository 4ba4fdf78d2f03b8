/*
 * Checks the loaders for the ambience, shop and tutorial data and the building of the tutorial
 * chain from its steps. The shipped files must load without an error, while bad input must be
 * named in the log and leave a usable result. For the tutorial this happens in two stages: loading
 * accepts the steps as text, and HotelTutorial::Build then drops those it cannot match to a known
 * kind or to an object in the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "game/characters/Player.h"
#include "game/hotel/AmbienceTunables.h"
#include "game/hotel/HotelTutorial.h"
#include "game/hotel/ShopTunables.h"
#include "game/hotel/TutorialTunables.h"
#include "game/ui/LastStep.h"
#include "game/ui/Tutorial.h"

namespace hotel {
namespace {

std::string Asset(const char* file) {
    return std::string(HOTEL_SOURCE_DIR) + "/assets/Hotel/" + file;
}

TEST(SceneDataTest, TheShippedAmbienceShopAndTutorialDataReadClean) {
    engine::LogCapture log;
    AmbienceTunables ambience;
    EXPECT_TRUE(ambience.LoadFile(Asset("Ambience.json")));
    // Day stands twice in a row, so a phase may be repeated in the order.
    EXPECT_EQ(ambience.order,
              (std::vector<DayPhase>{DayPhase::Day, DayPhase::Day, DayPhase::Evening, DayPhase::Night}));
    EXPECT_FLOAT_EQ(ambience.phaseDuration, 45.0f);
    EXPECT_LT(ambience.night.lightIntensity, ambience.day.lightIntensity) << "night dims the light";
    ShopTunables shop;
    EXPECT_TRUE(shop.LoadFile(Asset("Shop.json")));
    TutorialTunables tutorial;
    EXPECT_TRUE(tutorial.LoadFile(Asset("Tutorial.json")));
    EXPECT_EQ(tutorial.steps.back().kind, "Last");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(SceneDataTest, ABadPhaseOrAnEmptyOrderIsNamedAndTheDefaultStays) {
    engine::LogCapture log;
    AmbienceTunables ambience;
    // The same valid look is used for all three phases, which leaves the order as the only thing
    // wrong in either text.
    const std::string look = R"({"lightColor": "#FFFFFF", "lightIntensity": 1, "background": "#000000",
                                 "skyTop": "#000000", "skyHorizon": "#000000"})";
    EXPECT_FALSE(ambience.LoadText(R"({"order": ["Day", "Noon"], "phaseDuration": 10, "day": )" + look +
                                       R"(, "evening": )" + look + R"(, "night": )" + look + "}",
                                   "Ambience.json"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "'order[1]' must be Day, Evening or Night (or 0, 1 or 2)"));
    // "Day" at index 0 is valid, so keeping the good entries would leave a size of 1. A size of 4
    // shows that one bad entry rejects the whole list.
    EXPECT_EQ(ambience.order.size(), 4u) << "the built-in order is kept";
    // The same object is loaded again, so the built-in order has to survive two failed loads in a
    // row.
    EXPECT_FALSE(ambience.LoadText(R"({"order": [], "phaseDuration": 10, "day": )" + look +
                                       R"(, "evening": )" + look + R"(, "night": )" + look + "}",
                                   "Ambience.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'order' is empty"));
    EXPECT_EQ(ambience.order.size(), 4u);
}

TEST(SceneDataTest, TutorialStepsOfUnknownKindsOrNamingMissingObjectsAreLeftOut) {
    // A bare engine without the hotel scene contains no places or zones, so the names "Moon" and
    // "Nowhere" cannot be found.
    engine::Engine engine;
    engine::LogCapture log;
    engine::GameObject* installers = engine.CreateGameObject("Installers");
    Player* player = engine.CreateGameObject("Worker")->AddComponent<Player>();
    TutorialTunables data;
    // Loading must succeed even with the unknown kind "Dance", because kinds and names are judged
    // only in Build.
    ASSERT_TRUE(data.LoadText(R"({"steps": [{"kind": "Dance"}, {"kind": "Buy", "place": "Moon"},
        {"kind": "ZoneInteract", "zone": "Nowhere"}, {"kind": "Last"}]})",
                              "Tutorial.json"));
    Tutorial* tutorial = HotelTutorial::Build(engine, *installers, *player, data);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "steps[0] has the unknown kind \"Dance\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "steps[1] (Buy) names no place \"Moon\"; the step is left out"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "steps[2] (ZoneInteract) names no object \"Nowhere\"; the step is left out"));
    // With the first three steps dropped, the fourth becomes the head of the chain. The cast gives
    // null for another type as well as for an empty chain, so either fails.
    EXPECT_NE(dynamic_cast<LastStep*>(tutorial->_firstStep), nullptr)
        << "the chain goes on with what is left";
}

}  // namespace
}  // namespace hotel
