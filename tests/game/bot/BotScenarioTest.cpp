/*
 * Plays whole hotel sessions with a bot and checks the bot's tally against the state of the game
 * itself. Each test launches a session and then attaches AutoPlay to the session's engine. The
 * driver steps the game until a condition holds or a frame budget runs out, after which the
 * tally's figures are compared with the session's balance and, once something has been bought,
 * with the places in the scene.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "game/bot/AutoPlay.h"
#include "game/bot/Bot.h"
#include "game/bot/PlayTally.h"
#include "game/core/PlaceSave.h"
#include "game/core/SaveId.h"
#include "game/hotel/HotelSession.h"
#include "game/places/Place.h"

namespace hotel {
namespace {

using testing::EarlierProgress;
using testing::HotelSession;

// Returns the first place whose id matches, or nullptr when there is none, so callers assert on
// the result before they dereference it.
Place* FindPlace(engine::Engine& engine, const std::string& id) {
    for (Place* place : engine.FindObjectsOfType<Place>(true))
        if (place->Id() == id) return place;
    return nullptr;
}

TEST(BotScenarioTest, FromAFreshLaunchTheBotWalksOntoTheStartingBills) {
    HotelSession session;
    session.Launch();
    // Taken before the bot is attached, so the distance checked below covers the bot's whole walk.
    const engine::Vector3 start = session.feet();
    AutoPlay bot(session.engine());
    ASSERT_NE(bot.bot(), nullptr) << "the bot joins the hotel scene already loaded";
    // The limit is counted in frames: 30 * 60 is half a minute at 60 frames a second.
    ASSERT_TRUE(session.driver().RunUntil([&] { return session.balance() >= 30.0f; }, 30 * 60))
        << "the starting pile not collected in half a minute";
    EXPECT_GT(engine::Vector3::Distance(start, session.feet()), 4.0f) << "it walked there";
    const PlayTally& tally = bot.tally();
    EXPECT_FLOAT_EQ(tally.moneyEarned, 30.0f) << "the pile, bill by bill, as the game announced it";
    EXPECT_FLOAT_EQ(tally.balance, session.balance());
}

// A player past the tutorial with the first room: guests come, the bot checks them in at the desk,
// collects what they paid and buys the cheapest place it can afford; the tally agrees with the game.
TEST(BotScenarioTest, PastTheTutorialTheBotChecksGuestsInEarnsAndBuysAPlace) {
    HotelSession session(EarlierProgress({"RoomOnoPlaceSecondFloor1"}));
    session.Launch();
    AutoPlay bot(session.engine());
    Place* towels = FindPlace(session.engine(), "TowelStorage");
    Place* tools = FindPlace(session.engine(), "CleaningToolsStorage");
    ASSERT_NE(towels, nullptr);
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(session.driver().RunUntil([&] { return towels->IsBought() || tools->IsBought(); }, 240 * 60))
        << "no storage bought in four minutes of play";
    session.Wait(1.0);

    const PlayTally& tally = bot.tally();
    EXPECT_GE(tally.guestsArrived, 2);
    EXPECT_GE(tally.guestsCheckedIn, 1);
    // A fatal check, because front() on an empty list would be undefined behaviour.
    ASSERT_GE(tally.purchases.size(), 1u);
    EXPECT_TRUE(tally.purchases.front().place == "TowelStorage" ||
                tally.purchases.front().place == "CleaningToolsStorage")
        << tally.purchases.front().place << ": the cheapest affordable place is 20";
    int bought = 0;
    float spent = 0.0f;
    for (const PlayTally::Purchase& purchase : tally.purchases) {
        Place* place = FindPlace(session.engine(), purchase.place);
        ASSERT_NE(place, nullptr) << purchase.place;
        EXPECT_TRUE(place->IsBought()) << purchase.place;
        // Prices come from the places and not from the tally, which makes the last balance check
        // independent: 50 earned and one place at 20 must leave 30.
        spent += place->Price();
        ++bought;
    }
    EXPECT_EQ(tally.placesBought, bought);
    EXPECT_FLOAT_EQ(tally.balance, session.balance());
    EXPECT_FLOAT_EQ(tally.moneyEarned - spent, session.balance()) << "every bill earned is counted once";
    EXPECT_EQ(tally.Lines().size(), 7u);
}

}  // namespace
}  // namespace hotel
