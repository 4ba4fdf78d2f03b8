/*
 * Checks sequences, which place tweens, intervals and callbacks on one shared timeline and play
 * them as a unit. Each test builds a timeline, advances it with Run, and compares values and
 * callback counts at times chosen to fall inside or exactly at the end of a segment. Once nested,
 * a tween is driven by its sequence: it follows that sequence's clock, loops and end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/scene/Transform.h"
#include "tests/engine/tween/TweenTestFixture.h"

namespace engine {
namespace {

using SequenceTest = testing::TweenFixture;

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksPlayInTimelineOrder) {
    std::vector<std::string> log;
    // The inner lambda copies the pointer but refers to log, because it is called long after note
    // has returned.
    auto note = [&](const char* what) { return [&log, what] { log.emplace_back(what); }; };
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    Sequence seq = tweens.CreateSequence();
    // On the timeline a runs from 0 to 1, b joins it from 0 to 0.5, and c is inserted from 0.25 to
    // 0.75. The interval stretches the end from 1 to 1.5, and the insertions at 0.25 and 0 do not
    // move it.
    seq.Append(tweens.Value(0, 1, 1.0f, [&](float v) { a = v; })
                   .SetEase(Ease::Linear)
                   .OnStart(note("a start"))
                   .OnComplete(note("a done")))
        .Join(tweens.Value(0, 1, 0.5f, [&](float v) { b = v; })
                  .SetEase(Ease::Linear)
                  .OnComplete(note("b done")))
        .AppendCallback(note("callback at 1"))
        .Insert(
            0.25f,
            tweens.Value(0, 1, 0.5f, [&](float v) { c = v; }).SetEase(Ease::Linear).OnStart(note("c start")))
        .AppendInterval(0.5f)
        .AppendCallback(note("callback at 1.5"))
        .InsertCallback(0.0f, note("callback at 0"))
        .OnComplete(note("sequence done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);

    Run(0.5);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // c began at 0.25 and lasts 0.5 s, so at 0.5 it is halfway.
    EXPECT_FLOAT_EQ(c, 0.5f);
    Run(1.0);
    EXPECT_FALSE(seq.IsActive());
    // Entries at the same time play in the order they were added: a starts before the callback at
    // 0, although both belong to time 0.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "callback at 0", "c start", "b done", "a done",
                                             "callback at 1", "callback at 1.5", "sequence done"}));
}

TEST_F(SequenceTest, LaterTweensStartWhereEarlierOnesLeftTheTargetAndLoopsReplayTheTimeline) {
    struct Case {
        LoopType type;
        double at;
        float x;
        float scale;
        int halfway;
    };
    // One pass takes 2 s, moving x from 0 to 1 and then to 3. Restart at 2.5 is 0.5 s into the
    // second pass, so x = 0.5 and the callback has run twice. Yoyo at 2.5 has come back to
    // timeline time 1.5, so x = 2 and the callback at 0.5 is not yet crossed again. At 4.0 Yoyo
    // has undone even the scale.
    const Case cases[] = {
        {LoopType::Restart, 1.5, 2.0f, 2.0f, 1}, {LoopType::Restart, 2.5, 0.5f, 2.0f, 2},
        {LoopType::Restart, 4.0, 3.0f, 2.0f, 2}, {LoopType::Yoyo, 2.5, 2.0f, 2.0f, 1},
        {LoopType::Yoyo, 3.5, 0.5f, 2.0f, 2},    {LoopType::Yoyo, 4.0, 0.0f, 1.0f, 2},
    };
    for (const Case& c : cases) {
        Transform& box = MakeTransform();
        int halfway = 0;
        int completes = 0;
        Sequence seq = tweens.CreateSequence();
        seq.Append(tweens.LocalMoveX(box, 1.0f, 1.0f).SetEase(Ease::Linear))
            .Append(tweens.LocalMoveX(box, 3.0f, 1.0f).SetEase(Ease::Linear))
            .Insert(0.25f, tweens.Scale(box, 2.0f, 0.0f))
            .InsertCallback(0.5f, [&] { ++halfway; })
            .SetLoops(2, c.type)
            .OnComplete([&] { ++completes; });
        Run(c.at);
        SCOPED_TRACE(::testing::Message() << "loop type " << static_cast<int>(c.type) << " at " << c.at);
        EXPECT_FLOAT_EQ(box.localPosition().x, c.x);
        EXPECT_EQ(box.localScale().x, c.scale);
        EXPECT_EQ(halfway, c.halfway);
        // Two passes of 2 s end at 4.0, so earlier samples must see no completion.
        EXPECT_EQ(completes, c.at >= 4.0 ? 1 : 0);
        // The callbacks refer to locals of this iteration, so a sequence still running must not
        // survive into the next one.
        seq.Kill();
    }
}

TEST_F(SequenceTest, NestedTweensAreRunByTheirSequenceAlone) {
    Transform& box = MakeTransform();
    int childCompletes = 0;
    Tween child = tweens.Scale(box, 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++childCompletes; });
    Sequence seq = tweens.CreateSequence();
    seq.AppendInterval(0.5f).Append(child).SetUpdate(true);
    {
        // Pausing or looping a nested tween is refused with a warning each, and appending a
        // sequence to itself is an error.
        LogCapture capture;
        child.Pause();
        child.SetLoops(3);
        seq.Append(seq);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
    engine.time().SetTimeScale(0.0f);
    Run(1.0);
    // The child runs although the time scale is 0, because its sequence uses real time. After the
    // 0.5 s interval it has had 0.5 s, so scale is halfway from 1 to 2.
    EXPECT_FLOAT_EQ(box.localScale().x, 1.5f);
    // The nested child is not counted separately from its sequence.
    EXPECT_EQ(tweens.activeCount(), 1);

    LogCapture capture;
    // The sequence has already begun to play, so adding to it is an error.
    seq.Append(tweens.DelayedCall(1.0f, [] {}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // Killing the sequence ends the child where it stands, without completing it.
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    Run(1.0);
    EXPECT_FLOAT_EQ(box.localScale().x, 1.5f);
    EXPECT_EQ(childCompletes, 0);
}

TEST_F(SequenceTest, SequencesNestAndReplayTheirCallbacksEachLoop) {
    Transform& box = MakeTransform();
    int innerCalls = 0;
    Sequence inner = tweens.CreateSequence();
    inner.Append(tweens.LocalMoveY(box, 2.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] {
        ++innerCalls;
    });
    Sequence outer = tweens.CreateSequence();
    outer.AppendInterval(0.5f).Append(inner).SetLoops(3);
    // One outer pass is 0.5 s of waiting plus 0.5 s of inner. At 0.75 the inner move is halfway to
    // 2.
    Run(0.75);
    EXPECT_FLOAT_EQ(box.localPosition().y, 1.0f);
    Run(0.5);
    // At 1.25 the second pass is still waiting, and the rewind has put y back at its start.
    EXPECT_FLOAT_EQ(box.localPosition().y, 0.0f);
    EXPECT_EQ(innerCalls, 1);
    Run(1.75);
    EXPECT_EQ(innerCalls, 3);
    EXPECT_EQ(box.localPosition().y, 2.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, AChildWhoseTargetIsDestroyedLeavesTheRestPlaying) {
    GameObject* gone = engine.CreateGameObject("Gone");
    Transform& kept = MakeTransform();
    bool done = false;
    Sequence seq = tweens.CreateSequence();
    seq.Append(tweens.LocalMoveX(gone->transform(), 5.0f, 1.0f))
        .Join(tweens.LocalMoveX(kept, 5.0f, 1.0f))
        .OnComplete([&] { done = true; });
    Run(0.25);
    // Only one of two joined moves loses its target; the other must still reach 5 and the sequence
    // must still complete.
    engine.Destroy(gone);
    Run(1.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(kept.localPosition().x, 5.0f);
}

}  // namespace
}  // namespace engine
