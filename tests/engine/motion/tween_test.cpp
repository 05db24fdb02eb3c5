/*
 * Steps tweens and sequences a frame at a time, 60 steps to a second, and compares what they write
 * with values worked out by hand. Linear and From both write to `value`, and Note logs that a
 * callback ran, so a test sees where a tween stands and what it has called. Creating a tween
 * writes nothing until the next step, which is why `value` begins at -1, while Complete and Rewind
 * write at once.
 */
#include "engine/motion/tween.h"

#include <string>
#include <vector>

#include "engine/motion/motion_fixture.h"
#include "engine/motion/tween_data.h"

namespace engine {
namespace {

class TweenTest : public testing::MotionTest {
 protected:
  /// A linear tween of `value` from 0 to `to`.
  Tween Linear(float to, float seconds) {
    return TweenValue(&owner, 0, to, seconds, [this](float v) { value = v; }).Eased(Ease::kLinear);
  }
  /// A linear tween of `value` from wherever it is when the tween begins.
  Tween From(float to, float seconds) {
    // Both callbacks share this float because they outlive the call: the first stores the start as
    // the tween begins, the second blends from it. A rewind therefore lands on the stored start.
    auto from = std::make_shared<float>();
    return detail::MakeTween(
               &owner, seconds, [this, from] { *from = value; },
               [this, from, to](float k) { value = Lerp(*from, to, k); })
        .Eased(Ease::kLinear);
  }
  Action Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  float value = -1;
  float second = -1;
  std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsOnTheNextStepAndEndsExactlyOnItsTarget) {
  int done = 0;
  const Tween tween = TweenValue(&owner, 10, 20, 0.5f, [this](float v) { value = v; }).OnDone([&] { ++done; });
  EXPECT_EQ(value, -1);
  EXPECT_TRUE(tween.Running());
  // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so the value stands at 17.5.
  Step(15);
  EXPECT_GT(value, 15);  // out-quad by default: past the middle at half time
  Step(14);
  EXPECT_EQ(done, 0);
  Step();
  EXPECT_EQ(value, 20);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tween.Running());
  Step(30);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DelayAndTimeScaleHoldItBack) {
  const Tween tween = Linear(1, 1).Delayed(0.5f).OnStart(Note("start"));
  Step(29);
  EXPECT_EQ(value, -1);
  EXPECT_TRUE(notes.empty());
  Step(2);
  EXPECT_EQ(notes, std::vector<std::string>{"start"});
  SetTimeScale(0);
  Step(600);
  // Step 31 is one past the 30 of the delay, so one sixtieth is done, and the 600 steps at time
  // scale 0 add nothing.
  EXPECT_NEAR(value, 1 / 60.f, 1e-4);
  SetTimeScale(1);
  Step(59);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(tween.Running());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  std::vector<float> ends;
  // The count is of passes in all: two of 30 steps each, with OnDone once after the second.
  Linear(1, 0.5f).Repeat(2).OnDone([&] { ends.push_back(value); });
  Step(45);
  EXPECT_NEAR(value, 0.5f, 1e-4);  // half way through the second pass
  Step(15);
  EXPECT_EQ(ends, std::vector<float>{1});

  Linear(1, 0.5f).Yoyo(2);
  Step(30);
  EXPECT_NEAR(value, 1, 1e-4);
  Step(15);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  Step(15);
  EXPECT_EQ(value, 0);

  // Endless: still going after many passes, and completing it ends the pass it is in.
  const Tween endless = Linear(1, 0.5f).Yoyo();
  // 340 steps are 11 whole passes and 10 steps of the next. Odd passes run up to 1 and even ones
  // back to 0.
  Step(30 * 11 + 10);
  EXPECT_TRUE(endless.Running());
  int done = 0;
  endless.OnDone([&] { ++done; }).Complete();
  EXPECT_EQ(value, 0);  // the twelfth pass runs backwards
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(endless.Running());
}

TEST_F(TweenTest, KillStopsWithoutCallbacksAndCompleteRunsThem) {
  const Tween killed = Linear(1, 1).OnDone(Note("killed"));
  const Tween completed = TweenValue(&owner, 0, 5, 1, [this](float v) { second = v; }).OnDone(Note("completed"));
  Step(30);
  killed.Kill();
  completed.Complete();
  const float held = value;
  Step(60);
  EXPECT_EQ(value, held);
  EXPECT_EQ(second, 5);
  EXPECT_EQ(notes, std::vector<std::string>{"completed"});
  EXPECT_FALSE(killed.Running());
  // Operations on ended tweens do nothing.
  killed.Restart();
  completed.Complete();
  Step(60);
  EXPECT_EQ(value, held);
  EXPECT_EQ(notes.size(), 1u);
}

TEST_F(TweenTest, KillTweensEndsAnOwnersTweensWithOrWithoutCompleting) {
  Owner other;
  Linear(1, 1).OnDone(Note("mine"));
  // The steps below give this tween 10 + 10 + 60, more than the 60 it needs, so it ends by itself
  // whatever is done to the first owner's tweens.
  TweenValue(&other, 0, 1, 1, [](float) {}).OnDone(Note("other"));
  Step(10);
  KillTweens(&owner, true);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(notes, std::vector<std::string>{"mine"});

  Linear(2, 1).OnDone(Note("again"));
  Step(10);
  KillTweens(&owner);
  Step(60);
  // 10 of 60 steps towards 2 give about 0.33, and a kill without completing leaves it there.
  EXPECT_LT(value, 1);
  EXPECT_EQ(notes, (std::vector<std::string>{"mine", "other"}));

  // An owner's end ends its tweens.
  Linear(3, 1).OnDone(Note("ended"));
  owner.EndScope();
  Step(60);
  EXPECT_EQ(notes.size(), 2u);
}

TEST_F(TweenTest, PauseRewindAndRestart) {
  value = 5;
  const Tween tween = From(10, 1);
  Step(30);
  tween.Pause();
  Step(30);
  EXPECT_NEAR(value, 7.5f, 1e-3);
  tween.Resume();
  Step(15);
  // The paused steps do not count: 45 of 60 are played, so 5 + 5 * 0.75.
  EXPECT_NEAR(value, 8.75f, 1e-3);

  tween.Rewind();
  EXPECT_EQ(value, 5);  // the start that was read, not the value now
  // A rewound tween stands still until it is restarted.
  Step(30);
  EXPECT_EQ(value, 5);
  tween.Restart();
  Step(30);
  EXPECT_NEAR(value, 7.5f, 1e-3);
}

TEST_F(TweenTest, SequencePlacesStepsAndReadsStartsWhenTheirTurnComes) {
  value = 0;
  float side = 0;
  // In seconds: From(10) fills 0 to 0.5 with the side tween beside it, the call falls on 0.5, the
  // wait lasts to 1 and From(0) runs to 1.5. CallAt and At count from the sequence's start, so the
  // last tween runs from 1.75 to 2. The steps below add up to those 120 frames.
  const Sequence sequence = Sequence(&owner)
                                .Then(From(10, 0.5f))
                                .With(TweenValue(&owner, 0, 1, 0.25f, [&](float v) { side = v; }))
                                .Call(Note("half"))
                                .Wait(0.5f)
                                .Then(From(0, 0.5f))
                                .CallAt(0.25f, Note("quarter"))
                                .At(1.75f, From(4, 0.25f));
  sequence.OnDone(Note("done"));
  value = 2;  // the first step starts from here
  Step(15);
  EXPECT_NEAR(value, 6, 1e-3);
  EXPECT_EQ(side, 1);
  EXPECT_EQ(notes, std::vector<std::string>{"quarter"});
  Step(15);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(notes.back(), "half");
  Step(29);
  EXPECT_EQ(value, 10);  // the wait
  value = 20;            // the third step starts from here
  Step(16);
  EXPECT_NEAR(value, 10, 1e-3);
  Step(29);
  EXPECT_NEAR(value, 0, 1e-4);
  value = 2;  // the insert at 1.75 s starts from here
  // This reaches step 112, 7 steps into the 15 of the insert that begins after step 105: 2 + 2 * 7
  // / 15 = 2.93.
  Step(8);
  EXPECT_NEAR(value, 2.93f, 0.01f);
  Step(8);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(notes.back(), "done");
  EXPECT_FALSE(sequence.Running());
}

TEST_F(TweenTest, EndlessSequenceRestartsWithItsCallbacksAndStopsWhenKilled) {
  value = 0;
  int calls = 0;
  const Sequence hop = Sequence(&owner).Then(From(15, 0.25f)).Then(From(0, 0.25f)).Wait(0.5f).Call([&] { ++calls; });
  hop.Repeat();
  // A pass is 0.25 + 0.25 + 0.5 s, or 60 steps, with the call at its very end. Three passes give
  // three calls, and 15 steps more reach the top of the fourth hop.
  Step(60 * 3);
  EXPECT_EQ(calls, 3);
  Step(15);
  EXPECT_NEAR(value, 15, 1e-4);
  hop.Kill();
  const float held = value;
  Step(60);
  EXPECT_EQ(value, held);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, YoyoSequencePlaysBackToItsStart) {
  value = 0;
  int firstDone = 0;
  const Sequence pulse = Sequence(&owner).Then(From(1, 0.5f).OnDone([&] { ++firstDone; })).Then(From(3, 0.5f));
  pulse.Yoyo(2);
  Step(60);
  EXPECT_NEAR(value, 3, 1e-4);
  Step(30);
  // Going back, the second tween returns to the 1 it read as its start.
  EXPECT_NEAR(value, 1, 1e-3);
  Step(30);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(pulse.Running());
  EXPECT_EQ(firstDone, 1);  // playing back runs no step's callbacks
}

TEST_F(TweenTest, CountShowsEachNumberOnceAndEndsOnTheLast) {
  std::vector<int64_t> shown;
  TweenInt(&owner, 3, 9, 1, [&](int64_t n) { shown.push_back(n); }).Eased(Ease::kLinear);
  // 60 steps cross only 7 numbers, so the callback must run on a change of number and not on each
  // step.
  Step(60);
  EXPECT_EQ(shown, (std::vector<int64_t>{3, 4, 5, 6, 7, 8, 9}));

  shown.clear();
  // With no duration the first step is already the end, so the start is never shown.
  TweenInt(&owner, 100, 0, 0, [&](int64_t n) { shown.push_back(n); });
  Step();
  EXPECT_EQ(shown, std::vector<int64_t>{0});
}

TEST_F(TweenTest, AfterRunsOnGameTimeAndATweenMadeInACallbackStartsNextStep) {
  After(&owner, 1, [this] { Linear(1, 1); }).OnStart(Note("waiting"));
  Step(59);
  EXPECT_EQ(value, -1);
  Step();
  EXPECT_EQ(value, -1);
  // Step 60 ran the callback. The tween made there took no part in that step and makes its first
  // move in this one.
  Step();
  EXPECT_NEAR(value, 1 / 60.f, 1e-4);
  EXPECT_EQ(notes, std::vector<std::string>{"waiting"});
}

TEST_F(TweenTest, AFaultyCallbackEndsOnlyItsTween) {
  Linear(1, 0.1f).OnDone([] { throw std::runtime_error("broken"); });
  const Tween healthy = TweenValue(&owner, 0, 1, 0.2f, [](float) {}).OnDone(Note("fine"));
  Step(12);
  EXPECT_EQ(notes, std::vector<std::string>{"fine"});
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

}  // namespace
}  // namespace engine
