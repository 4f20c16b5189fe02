// The seven story scenes as the game installs them, each started the way a tester starts it
// (straight after "InitScene", level 1 of its variant): each plays its script by itself, without
// a tap, into its duel, and the moments the scripts pin down fall where they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/LanguageAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/GameSetup.h"
#include "game/scenes/SceneLoader.h"
#include "game/story/CutScene_3.h"
#include "game/story/CutScene_4.h"
#include "tests/support/PlayerTest.h"

using Kelvo::AudioController;
using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Kelvo::StreamGroup;
using Vars = Kelvo::BufferConsts::Vars;

namespace {

constexpr int kBeach = 2;
constexpr int kSea = 3;
constexpr double kFrame = 1 / 60.0;

// A line's length in the player's language.
double Length(const std::string& clip) {
  const engine::ClipHandle found = Kelvo::Audio::LanguageAudio::GetSoundByName(clip);
  EXPECT_TRUE(found) << clip;
  return found ? found->length() : 0;
}

// A stage line as written, with the scene it was written in and when.
struct StageLine {
  std::string scene;
  int stage;
  double at;
};

// When each watched sound started, looked at once a frame.
class SoundStarts {
 public:
  SoundStarts(StreamGroup group, std::vector<std::string> names)
      : group_(group), names_(std::move(names)) {}
  void Look() {
    for (const std::string& name : names_) {
      const bool playing = AudioController::IsSoundPlaying(name, group_);
      if (playing && !playing_[name]) starts.push_back({name, engine::Time::timeAsDouble()});
      playing_[name] = playing;
    }
  }
  struct Start {
    std::string name;
    double at;
  };
  std::vector<Start> starts;

 private:
  StreamGroup group_;
  std::vector<std::string> names_;
  std::map<std::string, bool> playing_;
};

class StoryScenesTest : public testing_support::PlayerTest {
 protected:
  ~StoryScenesTest() override { StopListening(); }

  // The installed game, started in `scene` on level 1 of `variant`, as the player's
  // "--start-scene scene --set CurrentLevel=1 --set TypeGame=variant" starts it; returns once
  // the scene is there.
  void StartIn(const std::string& scene, int variant, uint32_t seed = 0) {
    StopListening();
    StartPlayer({.seed = seed});
    InstallGame();
    Kelvo::SceneManagement::SceneLoaderBase::SetStartScene(scene);
    Kelvo::BufferManager::SetVar(Vars::CurrentLevel, 1);
    Kelvo::BufferManager::SetVar(Vars::TypeGame, variant);
    scenes_.clear();
    stages_.clear();
    log_.Clear();
    player().scenes().activeSceneChanged.Subscribe(
        [this](engine::Scene*, engine::Scene* next) { scenes_.push_back(next->name()); });
    sink_ = engine::Log::AddSink([this](const engine::LogEntry& e) {
      if (e.message.starts_with("Stage: "))
        stages_.push_back({SceneLoader::GetCurrentSceneName(), std::stoi(e.message.substr(7)),
                           engine::Time::timeAsDouble()});
    });
    player().Boot();
    ASSERT_TRUE(RunUntilIn(scene, 10));
    start_ = engine::Time::timeAsDouble();
  }
  void StopListening() {
    if (sink_ >= 0) engine::Log::RemoveSink(sink_);
    sink_ = -1;
  }

  // Steps, looking at `sounds` each frame, until `done`; false after `timeout` seconds.
  bool RunUntil(const std::function<bool()>& done, float timeout,
                std::vector<SoundStarts*> sounds = {}) {
    return player().RunUntil(
        [&] {
          for (SoundStarts* s : sounds) s->Look();
          return done();
        },
        timeout);
  }
  bool RunUntilIn(const std::string& scene, float timeout, std::vector<SoundStarts*> sounds = {}) {
    return RunUntil([&] { return SceneLoader::GetCurrentSceneName() == scene; }, timeout, sounds);
  }
  // When the switch to `scene` is asked for; -1 when it is not within `timeout`.
  double SwitchAskedFor(Scenes scene, float timeout, std::vector<SoundStarts*> sounds = {}) {
    if (!RunUntil(
            [&] { return SceneLoader::IsLoadingLevel() && SceneLoader::GetTargetScene() == scene; },
            timeout, sounds))
      return -1;
    return engine::Time::timeAsDouble();
  }
  std::vector<int> StagesIn(const std::string& scene) const {
    std::vector<int> got;
    for (const StageLine& line : stages_)
      if (line.scene == scene) got.push_back(line.stage);
    return got;
  }
  // When stage `stage` of `scene` was written; -1 when it was not.
  double StageAt(const std::string& scene, int stage) const {
    for (const StageLine& line : stages_)
      if (line.scene == scene && line.stage == stage) return line.at;
    return -1;
  }
  // The failures of the story itself; the publisher bridge's start-up reports its own.
  bool StoryFailed() const {
    for (const engine::LogEntry& e : log_.entries()) {
      if (e.level == engine::LogLevel::Error) return true;
      if (e.level == engine::LogLevel::Exception && !e.message.starts_with("DrumlinSdk"))
        return true;
    }
    return false;
  }

  std::vector<std::string> scenes_;
  std::vector<StageLine> stages_;
  double start_ = 0;
  int sink_ = -1;
};

// Stages 0 to `last` in order, and at most one more: the late second call that some scripts
// make while their switch runs.
::testing::AssertionResult StagesInOrder(const std::vector<int>& got, int last) {
  std::vector<int> expected;
  for (int i = 0; i <= last; ++i) expected.push_back(i);
  const bool head =
      got.size() >= expected.size() && std::equal(expected.begin(), expected.end(), got.begin());
  const bool tail = got.size() == expected.size() ||
                    (got.size() == expected.size() + 1 && got.back() == last + 1);
  if (head && tail) return ::testing::AssertionSuccess();
  std::string text;
  for (int s : got) text += std::to_string(s) + " ";
  return ::testing::AssertionFailure() << "stages written: " << text;
}

TEST_F(StoryScenesTest, EachSceneReachesItsDuelWithinTwoMinutesWithoutATap) {
  struct Road {
    const char* scene;
    int variant;
    std::vector<std::string> through;      // the scenes after the start, the duel last
    std::map<std::string, int> lastStage;  // each scripted scene's switching stage
    int seen;                              // visibility events the script waits for
  };
  const Road roads[] = {
      {"CutScene_1", kSea, {"CutScene_1_2", "Game3"}, {{"CutScene_1", 3}, {"CutScene_1_2", 7}}, 0},
      {"CutScene_1_2", kSea, {"Game3"}, {{"CutScene_1_2", 7}}, 0},
      {"CutScene_2", kSea, {"Game3"}, {{"CutScene_2", 5}}, 1},
      {"CutScene_3", kSea, {"Game3"}, {{"CutScene_3", 10}}, 1},
      {"CutScene_5", kBeach, {"Game2"}, {{"CutScene_5", 7}}, 0},
      {"CutScene_4", kBeach, {"Game2"}, {}, 0},
      {"PirateSwamp", kBeach, {"Game2"}, {}, 0},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.scene);
    StartIn(road.scene, road.variant);
    ASSERT_TRUE(RunUntilIn(road.through.back(), 120));
    std::vector<std::string> expected{"InitScene", road.scene};
    expected.insert(expected.end(), road.through.begin(), road.through.end());
    EXPECT_EQ(scenes_, expected);
    for (const auto& [scene, last] : road.lastStage) {
      SCOPED_TRACE(scene);
      EXPECT_TRUE(StagesInOrder(StagesIn(scene), last));
    }
    if (road.lastStage.empty()) {
      EXPECT_TRUE(stages_.empty());
    }
    EXPECT_EQ(log_.Count("OnBecameVisible"), road.seen);
    EXPECT_FALSE(StoryFailed());
  }
}

TEST_F(StoryScenesTest, TheSpyglassLeadsOnOneSecondAfterEitherOfItsLines) {
  std::map<std::string, int> heard;
  for (uint32_t seed = 1; seed <= 12 && heard.size() < 2; ++seed) {
    SCOPED_TRACE(seed);
    StartIn("CutScene_1", kSea, seed);
    SoundStarts line(StreamGroup::FX, {"hp - 25", "hp - 26"});
    const double asked = SwitchAskedFor(Scenes::CutScene_1_2, 60, {&line});
    ASSERT_EQ(line.starts.size(), 1u);
    const SoundStarts::Start& said = line.starts[0];
    ++heard[said.name];
    // The line starts in the frame the zoom ends; the switch a second after its end.
    EXPECT_NEAR(asked - said.at, Length(said.name) + 1, 2 * kFrame);
  }
  EXPECT_EQ(heard.size(), 2u) << "both lines come up";
}

TEST_F(StoryScenesTest, TheHeroLooksToTheHorizonOnceBeforeItsShipSetsOff) {
  StartIn("CutScene_1_2", kSea);
  ASSERT_GT(SwitchAskedFor(Scenes::Game3, 60), 0);
  const double fourth = StageAt("CutScene_1_2", 4);
  ASSERT_GT(fourth, 0);
  // The first end of the 1.5 s look runs stage 5; the call 2.5 s after stage 4 runs stage 6.
  EXPECT_NEAR(StageAt("CutScene_1_2", 5) - fourth, 1.5, 2 * kFrame);
  EXPECT_NEAR(StageAt("CutScene_1_2", 6) - fourth, 2.5, 2 * kFrame);
}

TEST_F(StoryScenesTest, TheCannonBreaksAllThreeBoxesAndTheCameraEndsOnTheHost) {
  StartIn("CutScene_3", kSea);
  ASSERT_GT(SwitchAskedFor(Scenes::Game3, 60), 0);
  for (const char* name : {"Box 1", "Box 2", "Box 3"}) {
    SCOPED_TRACE(name);
    const engine::GameObject* box = engine::GameObject::Find(name);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetComponent<engine::SpriteRenderer>()->sprite, "sea_box_broken");
  }
  const engine::Transform* eye = engine::Camera::main()->transform();
  ASSERT_TRUE(eye->parent());
  EXPECT_EQ(eye->parent()->gameObject()->name(), "Hippo");
  EXPECT_NEAR(eye->localPosition.x, 0, 1e-4);
  // The camera came over from the pirates in the 2 s before stage 7.
  EXPECT_NEAR(StageAt("CutScene_3", 7) - StageAt("CutScene_3", 6), 2, 2 * kFrame);
}

TEST_F(StoryScenesTest, ABoxTheSceneLacksIsReportedAndTheStoryStillReachesItsDuel) {
  StartIn("CutScene_3", kSea);
  auto* story = engine::GameObject::FindObjectOfType<CutScene_3>();
  ASSERT_TRUE(story);
  story->needBreak.pop_back();
  EXPECT_TRUE(RunUntilIn("Game3", 60));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "CutScene_3: CutScene_3 has no box 2"));
}

TEST_F(StoryScenesTest, WithoutAVisibilityEventTheSeaSceneWaits) {
  for (const char* scene : {"CutScene_2", "CutScene_3"}) {
    SCOPED_TRACE(scene);
    StartIn(scene, kSea);
    engine::GameObject::Find("Pennant")->SetActive(false);
    player().RunFor(60);
    EXPECT_EQ(SceneLoader::GetCurrentSceneName(), scene);
    EXPECT_EQ(StagesIn(scene), std::vector<int>{0});
  }
}

TEST_F(StoryScenesTest, TheShoreCaptainsSceneCutsWideGlidesInFiresAndLeavesAfterTheLastLine) {
  StartIn("CutScene_5", kBeach);
  ASSERT_TRUE(RunUntil([&] { return StageAt("CutScene_5", 3) > 0; }, 60));
  engine::Camera* eye = engine::Camera::main();
  const double cut = engine::Time::timeAsDouble();
  EXPECT_FLOAT_EQ(eye->orthographicSize, 7.52f) << "the cut is at once";
  EXPECT_EQ(StageAt("CutScene_5", 4), cut) << "stage 4 follows in the same call";
  SoundStarts whistle(StreamGroup::FX, {"Shoot_whistle_short"});
  ASSERT_TRUE(RunUntil([&] { return eye->orthographicSize <= 4.6f; }, 5, {&whistle}));
  EXPECT_NEAR(engine::Time::timeAsDouble() - cut, 2, 2 * kFrame);
  EXPECT_TRUE(whistle.starts.empty()) << "no shot before the torch is down";
  // The torch takes 1.5 s; the shot comes as it ends.
  ASSERT_TRUE(RunUntil([&] { return !whistle.starts.empty(); }, 5, {&whistle}));
  EXPECT_NEAR(whistle.starts[0].at - cut, 2 + 1.5, 3 * kFrame);

  SoundStarts last(StreamGroup::FX, {"pr - 16", "pr - 17", "pr - 18"});
  const double asked = SwitchAskedFor(Scenes::Game2, 20, {&last});
  ASSERT_EQ(last.starts.size(), 1u);
  EXPECT_NEAR(asked - last.starts[0].at, Length(last.starts[0].name) + 1.2, 2 * kFrame);
  EXPECT_TRUE(RunUntilIn("Game2", 10));
}

TEST_F(StoryScenesTest, AtNightTheCaptainsTalkEndsTheSceneAndEachEventSpeaksOnce) {
  StartIn("CutScene_4", kBeach);
  SoundStarts captain(StreamGroup::FX, {"pr - 16", "pr - 17", "pr - 18"});
  SoundStarts sailor(StreamGroup::FX, {"pr - 10", "drop_sand"});
  const double asked = SwitchAskedFor(Scenes::Game2, 60, {&captain, &sailor});
  // "Enot_0" is 7.8 s long; it began as the scene loaded.
  EXPECT_NEAR(asked - start_, 7.8, 0.1);
  EXPECT_EQ(captain.starts.size(), 2u) << "two \"Enot_talk\" events";
  ASSERT_EQ(sailor.starts.size(), 2u);
  EXPECT_EQ(sailor.starts[0].name, "pr - 10");
  EXPECT_EQ(sailor.starts[1].name, "drop_sand");
  EXPECT_TRUE(RunUntilIn("Game2", 10));
}

TEST_F(StoryScenesTest, TheNightScenesStageScriptRunsWhereASceneStartsIt) {
  StartIn("CutScene_4", kBeach);
  auto* story = engine::GameObject::FindObjectOfType<CutScene_4>();
  ASSERT_TRUE(story);
  for (engine::SkeletonAnimation* figure : {story->pirate.get(), story->pirateCapitane.get()})
    story->ListenComplete(figure,
                          [story](engine::TrackEntry& e) { story->OnCompleteAnimation(e); });
  const engine::Transform* sailor = story->pirate->transform();
  const float facing = sailor->localScale.x;
  story->PlayStory(0);
  const double begun = engine::Time::timeAsDouble();
  const double asked = SwitchAskedFor(Scenes::Game2, 60);
  // Each stage after the last: the heap's 3 s and a second; "Cat_2" 1.2 s; the jump 0.5 + 0.5
  // s; "Enot_4" 1.6 s; "Cat_4" 1.4 s and 3 s.
  const double after[] = {4, 1.2, 1, 1.6, 4.4};
  EXPECT_EQ(StageAt("CutScene_4", 0), begun);
  for (int stage = 1; stage < 6; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_NEAR(StageAt("CutScene_4", stage) - StageAt("CutScene_4", stage - 1), after[stage - 1],
                2 * kFrame);
  }
  EXPECT_EQ(asked, StageAt("CutScene_4", 5));
  EXPECT_EQ(sailor->localScale.x, facing) << "turned back after the jump";
  EXPECT_NEAR(sailor->position().x, story->points[0]->position().x, 1e-4);
  EXPECT_EQ(story->pirate->state().GetCurrent(0)->animationName(), "Cat_1");
}

TEST_F(StoryScenesTest, TheSwampPirateOpensWithEitherLineAndAlwaysClosesWithTheSame) {
  std::map<std::string, int> openings;
  const int runs = 30;
  for (uint32_t seed = 1; seed <= runs; ++seed) {
    SCOPED_TRACE(seed);
    StartIn("PirateSwamp", kBeach, seed);
    SoundStarts opening(StreamGroup::PIRATE, {"pr - 16", "pr - 18"});
    SoundStarts closing(StreamGroup::FX, {"pr - 17"});
    const double asked = SwitchAskedFor(Scenes::Game2, 30, {&opening, &closing});
    ASSERT_EQ(opening.starts.size(), 1u);
    ASSERT_EQ(closing.starts.size(), 1u);
    ++openings[opening.starts[0].name];
    // The opening line, the 2.5 s show, the closing line, and the button.
    const double opened = opening.starts[0].at;
    EXPECT_NEAR(closing.starts[0].at - opened, Length(opening.starts[0].name) + 2.5, 3 * kFrame);
    EXPECT_NEAR(asked - closing.starts[0].at, Length("pr - 17"), 2 * kFrame);
  }
  ASSERT_EQ(openings.size(), 2u);
  // Equal chances: 30 draws land 9 to 21 on one side nearly always (p > 0.95).
  EXPECT_GE(openings["pr - 16"], 9);
  EXPECT_GE(openings["pr - 18"], 9);
}

}  // namespace
