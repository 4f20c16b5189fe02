// The story scenes between the map and a level: each variant's rotation, the one-line story
// scene's timing, and every scene the rotations name carrying on to its duel by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/FrameworkTemplates.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneLoader.h"
#include "game/story/BeachStoryScenes.h"
#include "game/story/CutScene.h"
#include "game/story/CutScenesRandomizer.h"
#include "game/story/SeaStoryScenes.h"
#include "tests/support/PlayerTest.h"

using Kelvo::SceneLoader;
using Kelvo::Scenes;

namespace {

class StoryRotationTest : public testing_support::PlayerTest {
 protected:
  StoryRotationTest() { Boot(); }
  void Boot(uint32_t seed = 0) {
    StartPlayer({.seed = seed});
    Kelvo::RegisterFrameworkTemplates();
    Kelvo::RegisterGameScenes();
    RegisterSeaStoryScenes();
    RegisterBeachStoryScenes();
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(),
        Languages::Language::English);
    // Boot without the start-up methods: no splash, the publisher objects from "InitScene".
    player().Boot();
  }
  bool Settled(const std::string& scene) {
    return player().RunUntil(
        [&] {
          return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentSceneName() == scene;
        },
        10);
  }
  // Seconds from now until a switch to `target` starts; -1 when none does in time.
  float UntilSwitchTo(Scenes target, float timeout = 10) {
    const float from = engine::Time::time();
    if (!player().RunUntil(
            [&] {
              return SceneLoader::IsLoadingLevel() && SceneLoader::GetTargetScene() == target;
            },
            timeout))
      return -1;
    return engine::Time::time() - from;
  }
};

struct Variant {
  const char* name;
  Scenes (*next)();
  std::set<Scenes> scenes;
};

const Variant kVariants[] = {
    {"sea",
     CutScenesRandomizer::GetNextSeaCutScene,
     {Scenes::CutScene_1, Scenes::CutScene_2, Scenes::CutScene_3}},
    {"beach",
     CutScenesRandomizer::GetNextBeachCutScene,
     {Scenes::CutScene_5, Scenes::CutScene_4, Scenes::PirateSwamp}},
};

std::vector<Scenes> Requests(Scenes (*next)(), int count) {
  std::vector<Scenes> got;
  for (int i = 0; i < count; ++i) got.push_back(next());
  return got;
}

TEST_F(StoryRotationTest, EachVariantShowsItsThreeScenesOnceThenRepeatsThatOrder) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    std::set<std::vector<Scenes>> orders;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      Boot(seed);
      const std::vector<Scenes> got = Requests(v.next, 6);
      EXPECT_EQ(std::set<Scenes>(got.begin(), got.begin() + 3), v.scenes);
      EXPECT_TRUE(std::equal(got.begin(), got.begin() + 3, got.begin() + 3));
      orders.insert({got.begin(), got.begin() + 3});
      // A new player starts the rotation afresh, in the order its seed gives.
      Boot(seed);
      EXPECT_EQ(Requests(v.next, 3), std::vector<Scenes>(got.begin(), got.begin() + 3));
    }
    EXPECT_GT(orders.size(), 1u) << "the order is shuffled";
  }
}

TEST_F(StoryRotationTest, TheVariantsRotateApart) {
  const Scenes firstBeach = CutScenesRandomizer::GetNextBeachCutScene();
  Requests(CutScenesRandomizer::GetNextSeaCutScene, 2);
  EXPECT_EQ(CutScenesRandomizer::beachCutScenes().index(), 1);
  EXPECT_EQ(CutScenesRandomizer::seaCutScenes().index(), 2);
  Requests(CutScenesRandomizer::GetNextBeachCutScene, 2);
  EXPECT_EQ(CutScenesRandomizer::GetNextBeachCutScene(), firstBeach);
}

// A one-line story scene: its figure, its pause, its line and where it goes.
struct OneLine {
  float delay;
  const char* line;
  float switchAt;
};

TEST_F(StoryRotationTest, TheOneLineSceneSwitchesOnOnceItsLineIsSaid) {
  // English clip lengths: "hp - 12" 2.98 s, "hp - 1" 2.15 s; a missing clip counts 0.1 s.
  const OneLine cases[] = {
      {1, "hp - 12", 3.98f}, {0, "hp - 1", 2.15f}, {0.5f, "no such line", 0.6f}};
  for (const OneLine& c : cases) {
    SCOPED_TRACE(c.line);
    engine::SceneCatalog::Register("Sample", [&c](engine::Scene&) {
      engine::GameObject* crew = engine::GameObject::Create("Crew");
      auto* figure = crew->AddComponent<engine::SkeletonAnimation>();
      figure->skeletonDataName = "StoryCrew";
      auto* story = engine::GameObject::Create("CutScene")->AddComponent<CutScene>();
      story->_Animator = figure;
      story->target = Scenes::Shop;
      story->StartSayDelay = c.delay;
      story->NameSound = c.line;
    });
    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Sample));
    ASSERT_TRUE(player().RunUntil([] { return engine::GameObject::Find("CutScene"); }, 5));
    // The scene starts in the frame after it loads.
    player().Step();
    const engine::TrackEntry* full =
        engine::GameObject::FindObjectOfType<CutScene>()->_Animator->state().GetCurrent(0);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->animationName(), "Full");
    EXPECT_FALSE(full->loop);
    EXPECT_NEAR(UntilSwitchTo(Scenes::Shop), c.switchAt, 0.05f);
    ASSERT_TRUE(Settled("Shop"));
  }
}

TEST_F(StoryRotationTest, EveryRotationSceneLeadsOnToItsVariantsDuel) {
  struct Lead {
    Scenes scene;
    Scenes duel;
  };
  const Lead leads[] = {{Scenes::CutScene_1, Scenes::Game3}, {Scenes::CutScene_2, Scenes::Game3},
                        {Scenes::CutScene_3, Scenes::Game3}, {Scenes::CutScene_4, Scenes::Game2},
                        {Scenes::CutScene_5, Scenes::Game2}, {Scenes::PirateSwamp, Scenes::Game2}};
  // The duels are not under test here, so they load empty.
  for (const char* duel : {"Game2", "Game3"})
    engine::SceneCatalog::Register(duel, [](engine::Scene&) {});
  for (const Lead& lead : leads) {
    const std::string name = Kelvo::EnumName(lead.scene);
    SCOPED_TRACE(name);
    ASSERT_TRUE(SceneLoader::SwitchToScene(lead.scene));
    ASSERT_TRUE(Settled(name));
    // "CutScene_1" passes through "CutScene_1_2" on the way.
    EXPECT_GT(UntilSwitchTo(lead.duel, 120), 0);
    ASSERT_TRUE(Settled(Kelvo::EnumName(lead.duel)));
  }
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "AnimationState"));
}

}  // namespace
