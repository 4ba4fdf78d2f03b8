/*
 * Tests the bot's judgement, steering and touch input piece by piece, without running the game.
 * Hand-built BotSight values go into single skills, whose Propose() lists goals best first, or
 * into the chooser, which picks one goal among all the skills. The chooser remembers its current
 * goal and those put aside between calls, so the tests move sight.time forward by hand and use a
 * new Brain where cases must not affect each other. Later tests cover reading labels, walking
 * round a wall, finger timing and loading the tunables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/bot/BotChooser.h"
#include "game/bot/BotEyes.h"
#include "game/bot/BotHands.h"
#include "game/bot/BotSteering.h"
#include "game/bot/BotTunables.h"
#include "game/bot/BuyPlaceSkill.h"
#include "game/bot/CheckInGuestsSkill.h"
#include "game/bot/CollectMoneySkill.h"
#include "game/core/Messages.h"

namespace hotel {
namespace {

using engine::Vector2;
using engine::Vector3;

// The bot's skills and chooser as the bot plays with them.
struct Brain {
    // Declared before the chooser, which takes its commitment from here when it is constructed.
    BotTunables tunables;
    BotChooser chooser{tunables.skills.commitment};
    Brain() {
        chooser.Add(std::make_unique<CheckInGuestsSkill>(tunables.skills));
        chooser.Add(std::make_unique<BuyPlaceSkill>(tunables.skills));
        chooser.Add(std::make_unique<CollectMoneySkill>(tunables.skills));
    }
};

// The worker stands at the origin, so the length of a position is its distance. No desk is in
// sight and no check-in has paid unless the test says so.
BotSight Screen(long balance, std::vector<BotSight::ForSale> forSale = {},
                std::vector<BotSight::MoneyPile> money = {}) {
    BotSight sight;
    sight.workerSeen = true;
    sight.worker = {0, 0, 0};
    sight.balance = balance;
    sight.forSale = std::move(forSale);
    sight.money = std::move(money);
    return sight;
}

TEST(BotDecisionTest, BuysTheCheapestPlaceTheBalanceCovers) {
    // From the origin these lie about 5, 6.3 and 2.2 away, so the cheapest place is also the
    // farthest, and distance cannot be what wins.
    const std::vector<BotSight::ForSale> zones = {{{5, 0, 0}, 120}, {{-6, 0, 2}, 20}, {{2, 0, 1}, 50}};
    const struct {
        long balance;
        bool buys;
        Vector3 zone;
    } cases[] = {
        {60, true, {-6, 0, 2}},   // the 20 one, though the 50 one is nearer
        {500, true, {-6, 0, 2}},  // still the cheapest when everything is affordable
        {19, false, {}},          // nothing on sale is affordable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        // A new Brain for each case, since a goal chosen for one balance could otherwise be held
        // on to in the next.
        Brain brain;
        auto goal = brain.chooser.Choose(Screen(c.balance, zones));
        ASSERT_EQ(goal.has_value(), c.buys);
        if (!c.buys) continue;
        EXPECT_EQ(goal->skill, "buy place");
        EXPECT_EQ(goal->target, c.zone);
    }
    BuyPlaceSkill skill(BotTunables{}.skills);
    auto earner =
        skill.Propose(Screen(30, {{{-8, 0, -4}, 20}, {{-7, 4, 4}, 30, true}, {{2, 4, 4}, 80, true}}));
    // With a balance of 30 the place at 80 drops out and two remain. The trailing true marks a
    // place guests stay in, and it puts the 30 one ahead of the cheaper 20.
    ASSERT_EQ(earner.size(), 2u);
    EXPECT_EQ(earner.front().target, Vector3(-7, 4, 4))
        << "the room guests can be checked in to, over storage";
    auto tie = skill.Propose(Screen(100, {{{8, 0, 0}, 40}, {{-3, 0, 0}, 40}}));
    ASSERT_EQ(tie.size(), 2u);
    EXPECT_EQ(tie.front().target, Vector3(-3, 0, 0)) << "of two equal prices, the nearer";
}

TEST(BotDecisionTest, WalksOntoMoneyWhenNothingIsAffordableAndPrefersTheBiggerNearerPile) {
    Brain brain;
    // A balance of 0 cannot cover the place at 20, so the pile 11 away is the only goal left even
    // though the place is nearer.
    auto goal = brain.chooser.Choose(Screen(0, {{{5, 0, 0}, 20}}, {{{0, 0, -11}, 30}}));
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->skill, "collect money");
    EXPECT_EQ(goal->target, Vector3(0, 0, -11));

    CollectMoneySkill skill(BotTunables{}.skills);
    // Equal piles of 5 at distances 12 and 3 leave distance to decide; the next pair is equally
    // far, at 3, and leaves the amounts of 2 and 40 to decide.
    auto nearer = skill.Propose(Screen(0, {}, {{{12, 0, 0}, 5}, {{3, 0, 0}, 5}}));
    ASSERT_FALSE(nearer.empty());
    EXPECT_EQ(nearer.front().target, Vector3(3, 0, 0));
    auto bigger = skill.Propose(Screen(0, {}, {{{3, 0, 0}, 2}, {{-3, 0, 0}, 40}}));
    ASSERT_FALSE(bigger.empty());
    EXPECT_EQ(bigger.front().target, Vector3(-3, 0, 0)) << "of two piles as far, the bigger";
    EXPECT_TRUE(skill.Propose(Screen(0, {}, {{{3, 0, 0}, 0}})).empty())
        << "an empty pile is not worth a walk";
}

TEST(BotDecisionTest, StaysInTheCheckInZoneWhileAGuestWaitsThenGoesForMoney) {
    Brain brain;
    // A place the balance covers and a pile close by are both on offer, so the desk has to win
    // against real alternatives.
    BotSight sight = Screen(300, {{{5, 0, 0}, 20}}, {{{2.8f, 0, 2}, 40}});
    sight.desk = BotSight::Desk{{0, 0, 0.8f}, true, 3};
    // Once the guests are gone, this is what allows the place on sale, which is not one guests
    // stay in, to be proposed while a desk is in sight.
    sight.deskHasPaid = true;
    sight.worker = {0, 0, 0.8f};
    // Five looks 0.2 seconds apart, with the worker already standing on the target: having arrived
    // must not make the bot wander off while guests wait.
    for (int look = 0; look < 5; ++look) {
        sight.time = look * 0.2;
        auto goal = brain.chooser.Choose(sight);
        ASSERT_TRUE(goal);
        EXPECT_EQ(goal->skill, "check in guests") << "look " << look;
        EXPECT_EQ(goal->target, Vector3(0, 0, 0.8f));
    }
    sight.desk->guestAtDesk = false;
    sight.desk->guestsInLine = 0;
    auto afterwards = brain.chooser.Choose(sight);
    ASSERT_TRUE(afterwards);
    EXPECT_EQ(afterwards->skill, "buy place") << "with nobody waiting the desk is only where to idle";
    sight.forSale.clear();
    sight.money.clear();
    auto idle = brain.chooser.Choose(sight);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->skill, "check in guests") << "nothing else to do: wait at the desk";
}

TEST(BotDecisionTest, APurchaseUnderWayIsFinishedThoughAGuestComesToTheDesk) {
    Brain brain;
    BotSight sight = Screen(100, {{{-7, 4, 4}, 30, true}});
    sight.deskHasPaid = true;
    sight.desk = BotSight::Desk{{0, 0, 3.4f}, false, 0};
    ASSERT_EQ(brain.chooser.Choose(sight)->skill, "buy place");
    // In the test above a waiting guest outranked a purchase. Here the purchase was chosen first,
    // and the commitment to it must hold when the guest turns up 0.2 seconds later.
    sight.desk->guestAtDesk = true;
    sight.time = 0.2;
    EXPECT_EQ(brain.chooser.Choose(sight)->skill, "buy place");
    // A place that is no longer for sale ends the commitment, as there is nothing left to walk to.
    sight.forSale.clear();
    sight.time = 0.4;
    EXPECT_EQ(brain.chooser.Choose(sight)->skill, "check in guests") << "bought: now the guest";
}

TEST(BotDecisionTest, LeavesTheDeskWhenItSaysThereIsNoFreePlaceAndComesBackLater) {
    Brain brain;
    BotSight sight = Screen(0, {}, {{{2.8f, 0, 2}, 40}});
    sight.desk = BotSight::Desk{{0, 0, 0.8f}, true, 1};
    sight.message = std::string(Messages::NoAvailablePlaces);
    // The time of the sighting is kept apart from the text, so the back-off can outlast the
    // message, which is cleared before the next look.
    sight.noFreePlaceSeenAt = 0.0;
    EXPECT_EQ(brain.chooser.Choose(sight)->skill, "collect money");
    sight.message.clear();
    sight.time = 5.0;
    EXPECT_EQ(brain.chooser.Choose(sight)->skill, "collect money") << "still backing off";
    // One second beyond the back-off counted from the sighting at 0, so the guest who is still
    // waiting draws the bot back to the desk.
    sight.time = 1.0 + brain.tunables.skills.noPlaceBackoffSeconds;
    EXPECT_EQ(brain.chooser.Choose(sight)->skill, "check in guests");
}

TEST(BotDecisionTest, UntilACheckInHasPaidItSpendsOnlyOnPlacesGuestsStayIn) {
    BuyPlaceSkill buy(BotTunables{}.skills);
    BotSight shop = Screen(50, {{{-8, 0, -4}, 20}});
    // A desk in sight that has not yet paid is what brings in the restriction; the earlier
    // purchase tests have no desk and may buy any place. Here the storage at 20 is refused
    // although the balance is 50.
    shop.desk = BotSight::Desk{{0, 0, 3.4f}, false, 0};
    EXPECT_TRUE(buy.Propose(shop).empty()) << "storage bought first would leave the hotel unable to earn";
    shop.forSale.push_back({{-7, 4, 4}, 40, true});
    ASSERT_EQ(buy.Propose(shop).size(), 1u);
    EXPECT_EQ(buy.Propose(shop).front().target, Vector3(-7, 4, 4));
    shop.deskHasPaid = true;
    // Takes the room off sale again, so the one proposal left has to be the storage.
    shop.forSale.pop_back();
    ASSERT_EQ(buy.Propose(shop).size(), 1u) << "once guests pay, storage is bought as any place";
}

TEST(BotDecisionTest, AGoalItCouldNotReachIsLeftAsideForAWhile) {
    Brain brain;
    BotSight sight = Screen(0, {}, {{{4, 0, 0}, 10}, {{-9, 0, 0}, 10}});
    ASSERT_EQ(brain.chooser.Choose(sight)->target, Vector3(4, 0, 0));
    // Takes no goal, so it applies to the one just chosen. That was at time 0: at 1 the pile 4
    // away is still barred and the one 9 away is taken, and at 31 the nearer pile wins again.
    brain.chooser.PutAside(30.0);
    sight.time = 1.0;
    EXPECT_EQ(brain.chooser.Choose(sight)->target, Vector3(-9, 0, 0));
    sight.time = 31.0;
    EXPECT_EQ(brain.chooser.Choose(sight)->target, Vector3(4, 0, 0));
}

TEST(BotDecisionTest, ReadsTheNumberOnALabel) {
    // Text before the first digit is skipped and reading stops at the end of that run of digits,
    // so "120 / 300" gives 120. A label without digits gives 0.
    const struct {
        const char* label;
        long value;
    } cases[] = {{"1250", 1250}, {"", 0}, {"Max", 0}, {"$ 40", 40}, {"120 / 300", 120}};
    for (const auto& c : cases) EXPECT_EQ(BotEyes::ReadNumber(c.label), c.value) << c.label;
}

TEST(BotDecisionTest, SteersAroundAWallAndSidestepsWhenItMakesNoWay) {
    engine::NavigationWorld world;
    world.AddFloorArea({0, -10, -10, 10, 10});
    // The wall spans x from -6 to 6 on a floor that runs from -10 to 10, which leaves a gap of 4
    // at each end. The straight line from z -6 to z 6 runs into its middle.
    world.AddObstacle(engine::ObstacleBox::FromCenter({0, 1, 0}, {12, 2, 1}));
    BotTunables::Steering tunables;
    BotSteering steering(tunables);
    steering.SetTarget({0, 0, 6}, 0.25f);
    const Vector3 feet(0, 0, -6);
    const Vector2 first = steering.Steer(feet, 0.0, world);
    ASSERT_GE(steering.corners().size(), 2u) << "the walk goes round the wall's end";
    EXPECT_GT(std::fabs(first.x), 0.3f) << "it heads for the wall's end, not into the wall";

    // The worker does not move: after the stuck time the bot sidesteps, to alternate sides.
    double now = 0.0;
    while (steering.stuckCount() == 0 && now < 5.0) steering.Steer(feet, now += 1.0 / 60, world);
    // The loop above also stops after 5 seconds, so steering that never notices it is stuck fails
    // here and does not hang the test.
    ASSERT_EQ(steering.stuckCount(), 1);
    // The same time is passed again, so this reads the sidestep just begun. Its dot product with
    // the first heading is near 0 when the two are at right angles.
    const Vector2 side = steering.Steer(feet, now, world);
    EXPECT_NEAR(side.x * first.x + side.y * first.y, 0.0f, 0.05f) << "a sidestep is across the heading";
    while (steering.stuckCount() == 1 && now < 10.0) steering.Steer(feet, now += 1.0 / 60, world);
    ASSERT_EQ(steering.stuckCount(), 2);

    // The feet are about 0.14 from the target, inside the 0.25 given to SetTarget, so the result
    // is a zero direction.
    EXPECT_EQ(steering.Steer({0.1f, 0, 5.9f}, now, world), Vector2()) << "arrived: the thumb lets go";
    EXPECT_TRUE(steering.arrived());
}

// The touches reach the game a frame after the bot makes them: the thumb goes down, then moves the stick,
// then lifts; a tap is a press and a lift in the frames after.
TEST(BotDecisionTest, ItsHandsPressMoveAndLiftTheirFingersOneFrameApart) {
    // Shared by the hands, which write touches into it, and the input, which reads them as a
    // source.
    auto script = std::make_shared<engine::ScriptedInput>();
    engine::Input input;
    input.AddSource(script);
    const BotTunables::Stick stick;
    BotHands hands(script, stick);
    const Vector2 screen(1080, 1920);
    // One frame in the order the bot relies on: the hands state the stick, close their frame, and
    // then the input picks up the touches.
    auto frame = [&](Vector2 direction) {
        hands.Stick(direction, screen);
        hands.EndFrame();
        input.BeginFrame();
    };
    // The direction is already to the right, but the first frame must only press at the starting
    // point, the middle of the 1080 wide screen at x 540. The offset by the reach comes with the
    // second frame.
    frame({1, 0});
    const engine::Pointer* thumb = input.FindPointer(stick.stickPointer);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->phase, engine::PointerPhase::Began);
    EXPECT_EQ(thumb->position, Vector2(540, 1920 * stick.pressY)) << "in the thumb zone";
    frame({1, 0});
    thumb = input.FindPointer(stick.stickPointer);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->position, Vector2(540 + stick.reach, 1920 * stick.pressY));
    // A direction of length 2 still moves the thumb by one reach, so the length is capped and the
    // stick is never pulled past its limit.
    frame({0, -2});
    EXPECT_EQ(input.FindPointer(stick.stickPointer)->position,
              Vector2(540, 1920 * stick.pressY - stick.reach));
    // A zero direction lifts the thumb. The pointer stays visible for one frame as ended, so the
    // game can see the release, and is gone in the next.
    frame({});
    ASSERT_NE(input.FindPointer(stick.stickPointer), nullptr);
    EXPECT_TRUE(input.FindPointer(stick.stickPointer)->ended());
    frame({});
    EXPECT_EQ(input.FindPointer(stick.stickPointer), nullptr);

    hands.Tap({100, 1800});
    hands.Tap({300, 300});  // ignored: a tap is under way
    // The stick is idle, so the tap finger moves by itself: pressed in this frame at the first
    // tap's position, and lifted in the next without a further call.
    frame({});
    const engine::Pointer* finger = input.FindPointer(stick.tapPointer);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->position, Vector2(100, 1800));
    frame({});
    ASSERT_NE(input.FindPointer(stick.tapPointer), nullptr);
    EXPECT_TRUE(input.FindPointer(stick.tapPointer)->ended());
}

TEST(BotDecisionTest, ABadValueInItsDataIsLoggedAndTheDefaultKept) {
    engine::LogCapture log;
    BotTunables tunables;
    // One value is out of range and the other is of the wrong type. Loading returns false but
    // carries on past the first error, so both are logged, the nested one by its dotted path, and
    // both fields keep their defaults.
    EXPECT_FALSE(
        tunables.LoadText(R"({"thinkSeconds": -1, "steering": {"stuckSeconds": "slow"}})", "bot.json"));
    EXPECT_FLOAT_EQ(tunables.thinkSeconds, BotTunables{}.thinkSeconds);
    EXPECT_FLOAT_EQ(tunables.steering.stuckSeconds, BotTunables{}.steering.stuckSeconds);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "thinkSeconds"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "steering.stuckSeconds"));
    EXPECT_TRUE(tunables.LoadFile(std::string(HOTEL_SOURCE_DIR) + "/assets/Bot/Bot.json"))
        << "the shipped data reads without an error";
}

}  // namespace
}  // namespace hotel
