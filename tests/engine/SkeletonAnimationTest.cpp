// The skeleton stand-in: set and queued animations on a frame timeline, completions, events,
// the current entry, skins, flip and time scales.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Plays the animations of a small skeleton file in steps of 0.1 s, so times read directly as frame
// numbers: the 0.5 s "dig" ends on frame 5. The fixture writes that file, starts a player on its
// folder and puts the skeleton component on an object. Tests then set or queue entries on track 0
// and step the player. What happens is read from a timeline of notes stamped with the frame, from
// the entry that is current, or from callbacks a test sets itself.
constexpr float kFrame = 0.1f;

class SkeletonAnimationTest : public testing_support::PlayerTest {
 protected:
  SkeletonAnimationTest() {
    std::filesystem::create_directories(assets_.path() / "Resources/Skeletons");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // player starts. In "dig" the later event, "thud", is listed first, so firing events in file
    // order would fail the order test.
    std::ofstream(assets_.path() / "Resources/Skeletons/hero.json") << R"({
      "animations": {
        "idle": {"duration": 1.0},
        "dig": {"duration": 0.5, "events": [{"name": "thud", "time": 0.4}, {"name": "dig", "time": 0.2}]},
        "walk": {"duration": 0.3}
      },
      "skins": ["default", "pirate"]})";
    engine::PlayerConfig config;
    config.assetsDir = assets_.path().string();
    // The assets folder is part of the player's configuration, so a player is started with it
    // before the hero is created.
    StartPlayer(config);
    hero_ = GameObject::Create("hero")->AddComponent<SkeletonAnimation>();
    hero_->skeletonDataName = "hero";
  }
  AnimationState& state() { return hero_->state(); }
  // Frame numbers (1 = after the first step) at which the entry completes or fires events.
  void Watch(TrackEntry* e) {
    e->Complete = [this](TrackEntry& t) { Note(t.animationName() + " complete"); };
    e->Event = [this](TrackEntry&, const std::string& name) { Note(name); };
  }
  void Note(const std::string& what) {
    timeline_.push_back(std::to_string(player().time().frameCount) + " " + what);
  }
  // The frame after which the track's current animation is first `name`; -1 within `frames`.
  int FrameWhenCurrent(const std::string& name, int frames) {
    for (int f = 1; f <= frames; ++f) {
      player().Step(kFrame);
      // The track is looked at only after a step, so the smallest result is 1.
      if (TrackEntry* e = state().GetCurrent(0); e && e->animationName() == name) return f;
    }
    return -1;
  }

  // Members are built before the constructor body runs, so the folder is there when the skeleton
  // file is written.
  testing_support::TempFolder assets_;
  SkeletonAnimation* hero_ = nullptr;
  std::vector<std::string> timeline_;
};

struct QueueCase {
  const char* label;
  bool idleLoops;
  int framesBeforeAdd;
  // Above zero it counts from the start of the previous animation; at zero or below, from its end,
  // which on a loop is the end of the pass being played.
  float delay;
  int switchFrame;  // counted from the start
};

TEST_F(SkeletonAnimationTest, QueuedAnimationsStartAtTheirDelay) {
  const QueueCase cases[] = {
      {"zero: at the end", false, 0, 0.0f, 10},
      {"positive: after the previous start", false, 0, 0.3f, 3},
      {"negative: before the end", false, 0, -0.3f, 7},
      {"zero on a loop: end of the current loop", true, 15, 0.0f, 20},
      {"negative on a loop: before the current loop ends", true, 15, -0.2f, 18},
      {"positive on a loop: after its start", true, 0, 0.3f, 3},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Replaces whatever the case before left on the track, so each case counts from a new start of
    // "idle".
    state().SetAnimation(0, "idle", c.idleLoops);
    for (int f = 0; f < c.framesBeforeAdd; ++f) player().Step(kFrame);
    TrackEntry* dig = state().AddAnimation(0, "dig", false, c.delay);
    ASSERT_NE(dig, nullptr);
    // FrameWhenCurrent counts from the moment of adding, so the frames already played are added.
    // For -0.2 s on a loop, 15 frames lie in the second pass, which ends at 20; the switch comes
    // at 18, found as 15 + 3.
    EXPECT_EQ(c.framesBeforeAdd + FrameWhenCurrent("dig", 40), c.switchFrame);
  }
}

TEST_F(SkeletonAnimationTest, AnAnimationAddedToAnEmptyTrackWaitsForItsDelay) {
  // Current at once, it plays after 0.5 s: its 0.3 s end at frame 8.
  Watch(state().AddAnimation(0, "walk", false, 0.5f));
  EXPECT_EQ(state().GetCurrent(0)->animationName(), "walk");
  for (int f = 0; f < 10; ++f) player().Step(kFrame);
  EXPECT_EQ(timeline_, (std::vector<std::string>{"8 walk complete"}));
}

TEST_F(SkeletonAnimationTest, CompleteFiresAtEachEndOfALoopAndOnceWithout) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop);
    timeline_.clear();
    Watch(state().SetAnimation(0, "walk", loop));
    // The frame count runs on between the two cases, so expected frames are relative to it: the
    // second case starts at 10 and completes at 13.
    const long start = player().time().frameCount;
    for (int f = 0; f < 10; ++f) player().Step(kFrame);
    std::vector<std::string> expected;
    for (long f : loop ? std::vector<long>{3, 6, 9} : std::vector<long>{3})
      expected.push_back(std::to_string(start + f) + " walk complete");
    EXPECT_EQ(timeline_, expected);
  }
}

TEST_F(SkeletonAnimationTest, EventsFireAtTheirTimesInOrderEvenInOneLongFrame) {
  Watch(state().SetAnimation(0, "dig", true));
  for (int f = 0; f < 10; ++f) player().Step(kFrame);
  EXPECT_EQ(timeline_, (std::vector<std::string>{"2 dig", "4 thud", "5 dig complete", "7 dig",
                                                 "9 thud", "10 dig complete"}));
  timeline_.clear();
  // One second holds two whole passes of 0.5 s. Each pass must give its events and its completion
  // in order, all on frame 11, with none merged or skipped.
  player().Step(1.0f);
  EXPECT_EQ(timeline_, (std::vector<std::string>{"11 dig", "11 thud", "11 dig complete",
                                                 "11 dig", "11 thud", "11 dig complete"}));
}

TEST_F(SkeletonAnimationTest, TheCurrentEntryNamesItsAnimationAndEndsWhenReplaced) {
  // Held as a Ref because the entry goes away when it is replaced; the Ref then compares equal to
  // null.
  Ref<TrackEntry> idle = state().SetAnimation(0, "idle", true);
  bool ended = false;
  idle->End = [&](TrackEntry&) { ended = true; };
  ASSERT_EQ(state().GetCurrent(0), idle.get());
  EXPECT_EQ(state().GetCurrent(0)->animationName(), "idle");
  EXPECT_FLOAT_EQ(state().GetCurrent(0)->duration(), 1.0f);
  EXPECT_EQ(state().GetCurrent(1), nullptr);

  // An unknown name gives null and an error, and leaves the entry being played in place.
  EXPECT_EQ(state().SetAnimation(0, "fly", true), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "fly"));
  EXPECT_EQ(state().GetCurrent(0), idle.get());

  state().SetAnimation(0, "walk", false);
  EXPECT_TRUE(ended);
  EXPECT_EQ(idle, nullptr);
  EXPECT_EQ(state().GetCurrent(0)->animationName(), "walk");
}

TEST_F(SkeletonAnimationTest, SkinsAreChosenByNameAndUnknownOnesIgnored) {
  EXPECT_EQ(hero_->skeleton().skinName(), "default");
  hero_->skeleton().SetSkin("pirate");
  // The unknown skin is logged and the one chosen before it stays.
  hero_->skeleton().SetSkin("ninja");
  EXPECT_EQ(hero_->skeleton().skinName(), "pirate");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "ninja"));
}

TEST_F(SkeletonAnimationTest, FlipIsTheSignOfScaleX) {
  Skeleton& s = hero_->skeleton();
  s.set_flipX(true);
  EXPECT_EQ(s.ScaleX, -1);
  s.ScaleX = 2;
  EXPECT_FALSE(s.flipX());
  s.ScaleX = -2;
  EXPECT_TRUE(s.flipX());
  // Setting the flip changes the sign and keeps the size, so -2 becomes 2 and not 1.
  s.set_flipX(false);
  EXPECT_EQ(s.ScaleX, 2);
}

struct ScaleCase {
  // The three factors multiply into one rate. "idle" lasts 1 s, so a rate of 0.5 needs 20 frames
  // and a rate of 2 needs 5.
  float game, component, entry;
  int completeFrame;
};

TEST_F(SkeletonAnimationTest, TimeScalesStretchTheTimeline) {
  const ScaleCase cases[] = {{1, 1, 1, 10}, {1, 0.5f, 1, 20}, {1, 1, 0.5f, 20}, {0.5f, 1, 1, 20},
                             {1, 2, 1, 5}};
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.completeFrame);
    player().time().timeScale = c.game;
    hero_->timeScale = c.component;
    int completedAt = -1, frame = 0;
    TrackEntry* idle = state().SetAnimation(0, "idle", false);
    idle->timeScale = c.entry;
    // The callback reads frame by reference, so it records the step being played when the
    // completion fires; -1 remains if it never does.
    idle->Complete = [&](TrackEntry&) { completedAt = frame; };
    for (frame = 1; frame <= 30; ++frame) player().Step(kFrame);
    EXPECT_EQ(completedAt, c.completeFrame);
  }
}

}  // namespace
