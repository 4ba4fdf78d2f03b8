/*
 * Checks single tweens from creation to their end: clocks, delays, loops, callbacks, tags, targets
 * and the ready-made transform, colour, fade and shake tweens. The fixture supplies the tween
 * system and MakeTransform, and Run advances the frames. Tween values act as handles, so several
 * tests use one after its tween has finished, was killed or lost its object, and expect such calls
 * to have no effect. Faded and Panel provide a component that is faded through an interface.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/events/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "tests/engine/math/MathExpect.h"
#include "tests/engine/tween/TweenTestFixture.h"

namespace engine {
namespace {

using TweenTest = testing::TweenFixture;

// An opacity interface and a component behind it, as the UI's canvas groups have.
class Faded {
public:
    virtual ~Faded() = default;
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class Panel : public Component, public Faded {
public:
    float alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = alpha; }

private:
    // Starts opaque, so a linear fade to 0 reads 0.5 at half time.
    float alpha_ = 1.0f;
};

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroWhileRealTimeOnesRun) {
    Transform& scaled = MakeTransform();
    Transform& real = MakeTransform();
    tweens.LocalMove(scaled, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    tweens.LocalMove(real, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    int calls = 0;
    tweens.DelayedCall(0.25f, [&] { ++calls; }).SetUpdate(true);
    // Adds 10 where the real-time call adds 1, so a single counter tells which of them ran and how
    // often.
    tweens.DelayedCall(0.25f, [&] { calls += 10; });

    engine.time().SetTimeScale(0.0f);
    Run(0.5);
    EXPECT_EQ(scaled.localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(real.localPosition().x, 5.0f);
    EXPECT_EQ(calls, 1);

    // At double speed 0.125 s of real time is 0.25 s of game time. The scaled move reaches 2.5 and
    // the scaled call comes due, while the real-time move goes on to 0.625 of its way.
    engine.time().SetTimeScale(2.0f);
    Run(0.125);
    EXPECT_FLOAT_EQ(scaled.localPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(real.localPosition().x, 6.25f);
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenTest, DelayPassesBeforeTheStartValueIsReadAndTheDefaultEaseIsOutQuad) {
    Transform& box = MakeTransform();
    int starts = 0;
    Tween move = tweens.LocalMove(box, {10, 0, 0}, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Run(0.25);
    // Moved during the delay, so the tween must take 2 and not 0 as its start.
    box.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(starts, 0);
    // A tween waiting out its delay already counts as playing.
    EXPECT_TRUE(move.IsPlaying());
    Run(0.25);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(box.localPosition().x, 2.0f);
    Run(0.5);
    // OutQuad at half time gives 0.75, so x = 2 + 8 * 0.75 = 8.
    EXPECT_FLOAT_EQ(box.localPosition().x, 2.0f + 8.0f * 0.75f);
    // One second has run, but the 0.5 s delay is not part of the elapsed time.
    EXPECT_FLOAT_EQ(move.Elapsed(), 0.5f);
    Run(0.5);
    EXPECT_EQ(box.localPosition().x, 10.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        double at;
        float expected;
        bool active;
    };
    // Yoyo at 1.25 is a quarter into its way back, giving 0.75. Incremental starts its second loop
    // from 1, so 1.5 s gives 1.5. A loop count of -1 repeats without end: at 9.25 Yoyo has
    // finished nine passes and is on a backward one.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25, 0.25f, true},   {LoopType::Restart, 3, 3.0, 1.0f, false},
        {LoopType::Yoyo, 2, 1.25, 0.75f, true},      {LoopType::Yoyo, 2, 2.0, 0.0f, false},
        {LoopType::Incremental, 2, 1.5, 1.5f, true}, {LoopType::Incremental, 2, 2.0, 2.0f, false},
        {LoopType::Restart, -1, 10.25, 0.25f, true}, {LoopType::Yoyo, -1, 9.25, 0.75f, true},
    };
    for (const Case& c : cases) {
        float value = -1.0f;
        int steps = 0;
        int completes = 0;
        Tween t = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        Run(c.at);
        SCOPED_TRACE(::testing::Message()
                     << "loop type " << static_cast<int>(c.type) << ", " << c.loops << " loops, at " << c.at);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(t.IsActive(), c.active);
        EXPECT_EQ(completes, c.active ? 0 : 1);
        // Each finished loop counts as a step, the last one included: 10.25 gives 10 and 3.0 gives
        // 3.
        EXPECT_EQ(steps, static_cast<int>(std::floor(c.at)));
        // Endless and unfinished tweens would otherwise go on writing to locals of an iteration
        // that has ended.
        t.Kill();
    }
}

TEST_F(TweenTest, CompletionCallsBackExactlyOnce) {
    Transform& box = MakeTransform();
    int completes = 0;
    int kills = 0;
    Tween ran = tweens.Scale(box, 2.0f, 0.5f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Run(1.0);
    // The tween finished during Run, so neither call may trigger its callbacks again.
    ran.Complete();
    ran.Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);

    int selfCompletes = 0;
    // Declared before it is assigned so that the callbacks can refer to it. They complete the
    // tween from its own update and kill it from its own completion, and this nesting must still
    // count one completion.
    Tween self;
    self = tweens.Value(0.0f, 1.0f, 1.0f, nullptr).OnUpdate([&] { self.Complete(); }).OnComplete([&] {
        ++selfCompletes;
        self.Kill(true);
    });
    Run(0.5);
    EXPECT_EQ(selfCompletes, 1);
    EXPECT_FALSE(self.IsActive());

    Transform& early = MakeTransform();
    int earlyStarts = 0;
    int earlyCompletes = 0;
    Tween waiting = tweens.LocalMove(early, {3, 0, 0}, 1.0f)
                        .SetDelay(5.0f)
                        .OnStart([&] { ++earlyStarts; })
                        .OnComplete([&] { ++earlyCompletes; });
    // Killing with completion skips the remaining delay, puts the target at its end and still
    // reports the start before the completion.
    waiting.Kill(true);
    Run(0.5);
    EXPECT_EQ(early.localPosition().x, 3.0f);
    EXPECT_EQ(earlyStarts, 1);
    EXPECT_EQ(earlyCompletes, 1);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenEnded) {
    Tween ended = tweens.DelayedCall(0.1f, [] {});
    Run(0.25);
    EXPECT_FALSE(ended.IsActive());
    EXPECT_FALSE(ended.IsPlaying());
    EXPECT_EQ(ended.Elapsed(), 0.0f);

    // The ended tween's record is reused; the old handle must not reach the new tween.
    float value = 0.0f;
    Tween fresh = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    // If these calls reached the reused record, fresh would change its ease, wait 3 s or be
    // killed, and value would not be 0.5.
    ended.SetEase(Ease::InBack).SetLoops(-1).SetDelay(3.0f);
    ended.Kill();
    ended.Restart();
    Run(0.5);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FLOAT_EQ(value, 0.5f);

    // Declared outside the block so the handle outlives the engine that owns its tween. Using it
    // afterwards must be harmless and report inactive.
    Tween orphan;
    {
        Engine other;
        orphan = other.tweens().DelayedCall(1.0f, [] {});
        EXPECT_TRUE(orphan.IsActive());
    }
    orphan.Kill(true);
    orphan.SetEase(Ease::Linear);
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenTest, KillByTagAndByTargetWithAndWithoutCompleting) {
    Transform& a = MakeTransform("A");
    Transform& b = MakeTransform("B");
    int completes = 0;
    int kills = 0;
    // Takes the handle by value; the copy refers to the same tween, so the callbacks are attached
    // to the original.
    auto count = [&](Tween t) { t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; }); };
    count(tweens.LocalMove(a, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetId("walk"));
    count(tweens.Scale(a, 2.0f, 1.0f).SetId("walk"));
    count(tweens.LocalMove(b, {5, 0, 0}, 1.0f).SetId(7));
    count(tweens.Scale(b, 3.0f, 1.0f));
    // The object's address serves here as a tag, not as a target. KillTarget(b) below therefore
    // leaves this tween running, and it takes Kill with the same pointer to end it.
    count(tweens.Value(0.0f, 1.0f, 1.0f, nullptr).SetId(&b.gameObject()));
    Run(0.5);

    EXPECT_EQ(tweens.Kill("walk"), 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 2);
    Run(0.25);
    // Killed without completing, so the move stays where it was at half time even after more
    // frames.
    EXPECT_FLOAT_EQ(a.localPosition().x, 5.0f);

    EXPECT_EQ(tweens.Kill(7, true), 1);
    EXPECT_EQ(b.localPosition().x, 5.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tweens.IsTweeningTarget(b));
    // The move on b was already ended through its tag 7, so the scale is the one tween left with b
    // as target.
    EXPECT_EQ(tweens.KillTarget(b, true), 1);
    EXPECT_EQ(b.localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(tweens.IsTweening(&b.gameObject()));
    EXPECT_EQ(tweens.Kill(&b.gameObject()), 1);
    EXPECT_EQ(tweens.Kill("walk"), 0);
    EXPECT_EQ(tweens.activeCount(), 0);
    // Two by "walk", one by 7, one by target and one by pointer; killing with completion also
    // calls OnKill.
    EXPECT_EQ(kills, 5);
}

TEST_F(TweenTest, ATweenWhoseObjectIsDestroyedNeverTouchesItOrCallsBack) {
    GameObject* bill = engine.CreateGameObject("Bill");
    int calls = 0;
    Tween move = tweens.LocalMove(bill->transform(), {10, 0, 0}, 1.0f).OnUpdate([&] { ++calls; });
    move.OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    // A value tween has no object of its own, so SetLink ties its life to bill.
    Tween linked =
        tweens.Value(0.0f, 1.0f, 1.0f, [&](float) { ++calls; }).SetLink(*bill).OnKill([&] { ++calls; });
    auto* panel = engine.CreateGameObject("Panel")->AddComponent<Panel>();
    Faded& faded = *panel;
    // The tween receives just the Faded interface, yet it must notice when the component behind it
    // is destroyed.
    Tween fade = tweens.Fade(faded, 0.0f, 1.0f).OnComplete([&] { ++calls; });
    Run(0.25);
    engine.Destroy(bill);
    engine.Destroy(panel);
    driver.Step();
    // Sampled after a frame has passed since the destruction, so whatever is counted later would
    // come from a tween that should be gone.
    const int before = calls;
    // Asks for completion on purpose: with the target destroyed, not even this may write the end
    // value or call back.
    move.Kill(true);
    linked.Kill();
    Run(1.0);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, TransformAndValueTweensReachTheirEnds) {
    Transform& jumper = MakeTransform();
    // One jump of height 2 peaks at half time, so the position there is (2,2,0).
    tweens.LocalJump(jumper, {4, 0, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    Transform& fast = MakeTransform();
    // The default mode turns the short way: 270 is the same as -90, so halfway is -45, read as
    // 315. Beyond360 makes the full turn and is at 135.
    tweens.LocalRotate(fast, Vector3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
    Transform& spin = MakeTransform();
    tweens.LocalRotate(spin, Vector3(0, 270, 0), 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    Transform& offset = MakeTransform();
    offset.SetLocalPosition({2, 1, 0});
    // Relative means the given vector is added to the start: (2,1,0) + (1,0,0) = (3,1,0).
    tweens.LocalMove(offset, {1, 0, 0}, 1.0f).SetRelative();
    auto* panel = engine.CreateGameObject("Panel")->AddComponent<Panel>();
    tweens.Fade(*panel, 0.0f, 1.0f).SetEase(Ease::Linear);
    Color tint = Color::black();
    tweens.To([&] { return tint; }, [&](Color c) { tint = c; }, Color::white(), 1.0f).SetEase(Ease::Linear);

    Run(0.5);
    EXPECT_TRUE(testing::Near(jumper.localPosition(), {2, 2, 0}));
    EXPECT_NEAR(fast.localEulerAngles().y, 315.0f, 1e-3f);
    EXPECT_NEAR(spin.localEulerAngles().y, 135.0f, 1e-3f);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);
    EXPECT_TRUE(testing::Near(tint, {0.5f, 0.5f, 0.5f, 1.0f}));
    Run(0.5);
    EXPECT_TRUE(testing::Near(jumper.localPosition(), {4, 0, 0}));
    EXPECT_TRUE(testing::SameRotation(fast.localRotation(), Quaternion::Euler(0, 270, 0)));
    EXPECT_TRUE(testing::SameRotation(spin.localRotation(), Quaternion::Euler(0, 270, 0)));
    EXPECT_TRUE(testing::Near(offset.localPosition(), {3, 1, 0}));
    EXPECT_EQ(panel->alpha(), 0.0f);
    EXPECT_EQ(tint, Color::white());
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndComeBack) {
    Transform& box = MakeTransform();
    box.SetLocalPosition({1, 2, 3});
    Transform& flat = MakeTransform();
    tweens.ShakePosition(box, 1.0f, 0.5f, 10, 90.0f, true);
    // Strength is given per axis, so x and y must stay at 0 while z swings by up to 20 degrees.
    tweens.ShakeRotation(flat, 1.0f, Vector3(0, 0, 20), 10, 90.0f, false);
    float farthest = 0.0f;
    float widestTurn = 0.0f;
    // These frames measure the shakes while they run; the single step after the loop must bring
    // both back to rest.
    for (int frame = 0; frame < 63; ++frame) {
        driver.Step();
        farthest = std::fmax(farthest, Vector3::Distance(box.localPosition(), {1, 2, 3}));
        const Vector3 euler = flat.localEulerAngles();
        // Euler angles may wrap, so a reading of 359 has to be taken as -1 before it is compared
        // with 0.
        EXPECT_NEAR(Mathf::DeltaAngle(0.0f, euler.x), 0.0f, 1e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(0.0f, euler.y), 0.0f, 1e-3f);
        widestTurn = std::fmax(widestTurn, std::fabs(Mathf::DeltaAngle(0.0f, euler.z)));
    }
    EXPECT_GT(farthest, 0.1f);
    // Each axis may reach 0.5, so the longest possible offset is the diagonal, 0.5 * sqrt(3),
    // about 0.866.
    EXPECT_LE(farthest, 0.5f * std::sqrt(3.0f) + 1e-4f);
    EXPECT_GT(widestTurn, 15.0f);
    EXPECT_LE(widestTurn, 20.0f + 1e-3f);
    driver.Step();
    EXPECT_TRUE(testing::Near(box.localPosition(), {1, 2, 3}));
    EXPECT_TRUE(testing::SameRotation(flat.localRotation(), Quaternion::identity()));
}

}  // namespace
}  // namespace engine
