#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Engine.h"
#include "game/bot/AutoPlay.h"
#include "game/bot/Bot.h"
#include "game/bot/PlayTally.h"
#include "game/hotel/HotelSession.h"
#include "game/places/Place.h"

namespace hotel {
namespace {

using testing::HotelSession;

int PlacesBought(engine::Engine& engine) {
    int bought = 0;
    for (Place* place : engine.FindObjectsOfType<Place>(true)) bought += place->IsBought() ? 1 : 0;
    return bought;
}

// From a fresh launch the bot walks to the starting bills, collects them through the joystick and spends
// them on the cheapest place; the tally it prints agrees with the game.
TEST(BotScenarioTest, FromAFreshLaunchTheBotEarnsMoneyAndBuysAPlace) {
    HotelSession session;
    session.Launch();
    const engine::Vector3 start = session.feet();
    const int boughtBefore = PlacesBought(session.engine());
    AutoPlay bot(session.engine());
    ASSERT_NE(bot.bot(), nullptr) << "the bot joins the hotel scene already loaded";

    ASSERT_TRUE(
        session.driver().RunUntil([&] { return PlacesBought(session.engine()) > boughtBefore; }, 60 * 60))
        << "no place bought in a minute of play";
    EXPECT_GT(engine::Vector3::Distance(start, session.feet()), 1.0f) << "it walked there";
    session.Wait(1.0);

    const PlayTally& tally = bot.tally();
    EXPECT_FLOAT_EQ(tally.moneyEarned, 30.0f) << "the starting pile, taken bill by bill";
    EXPECT_EQ(tally.placesBought, PlacesBought(session.engine()) - boughtBefore);
    ASSERT_EQ(tally.purchases.size(), 1u);
    Place* first = nullptr;
    for (Place* place : session.engine().FindObjectsOfType<Place>(true))
        if (place->Id() == tally.purchases.front().place) first = place;
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->Price(), 20.0f) << "the cheapest place on sale";
    EXPECT_FLOAT_EQ(tally.balance, session.balance());
    EXPECT_FLOAT_EQ(session.balance(), 10.0f);
    EXPECT_EQ(tally.Lines().size(), 7u);
}

}  // namespace
}  // namespace hotel
