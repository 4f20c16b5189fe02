// The level map on its code-built scene, through the real player: the chests by the opened
// level, the scroll to the boat's level, the boat's sail and the fireworks after a won level, the
// dotted route, the lighthouses, and the chest taps that start a level (one tap per map).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkTemplates.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/map/Boat.h"
#include "game/map/LevelButton.h"
#include "game/map/LevelButton2.h"
#include "game/map/MapManager.h"
#include "game/map/MapScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneLoader.h"
#include "game/story/BeachStoryScenes.h"
#include "game/story/CutScenesRandomizer.h"
#include "game/story/SeaStoryScenes.h"
#include "tests/support/PlayerTest.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::RectTransform;
using Kelvo::BufferManager;
using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Vars = Kelvo::BufferConsts::Vars;

namespace {

constexpr float kFrame = 1 / 60.0f;

class LevelMapTest : public testing_support::PlayerTest {
 protected:
  LevelMapTest() { Fresh(); }

  // A new player on a data folder of its own: no preferences, the rotations not yet shuffled.
  void Fresh() {
    folders_.emplace_back(std::make_unique<testing_support::TempFolder>());
    StartPlayer({.dataDir = folders_.back()->path().string()});
    Kelvo::RegisterFrameworkTemplates();
    Kelvo::RegisterGameScenes();
    engine::SceneCatalog::Register("Map", BuildMapScene);
    RegisterSeaStoryScenes();
    RegisterBeachStoryScenes();
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(),
        Languages::Language::English);
    // Boot without the start-up methods: no splash, the publisher objects from "InitScene".
    player().Boot();
  }
  static void SetPref(const char* key, int value) {
    if (value < 0)
      PlayerPrefs::DeleteKey(key);
    else
      PlayerPrefs::SetInt(key, value);
  }
  // Opens the map with these preferences (-1: never stored) and returns in the frame its objects
  // start in.
  void Open(int openLvl, int boatOnLvl) {
    SetPref("openLvl", openLvl);
    SetPref("boatOnLvl", boatOnLvl);
    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Map));
    ASSERT_TRUE(player().RunUntil([] { return SceneLoader::GetCurrentScene() == Scenes::Map; }, 5));
    player().Step();
    opened_ = engine::Time::time();
  }
  // Waits until the child can tap: the switch is over and the fade no longer covers the map.
  void Uncovered() {
    ASSERT_TRUE(player().RunUntil(
        [] { return !SceneLoader::IsLoadingLevel() && !GameObject::Find("FadeScreen"); }, 3));
  }
  bool SettledIn(const std::string& scene) {
    return player().RunUntil(
        [&] {
          return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentSceneName() == scene;
        },
        10);
  }
  static GameObject* Chest(int level) { return GameObject::Find(std::to_string(level)); }
  static RectTransform* Rect(GameObject* go) {
    return dynamic_cast<RectTransform*>(go->transform());
  }
  static engine::Vector2 Place(int level) { return Rect(Chest(level))->anchoredPosition; }
  static Boat* TheBoat() { return GameObject::FindObjectOfType<Boat>(); }
  static MapManager* TheMap() { return GameObject::FindObjectOfType<MapManager>(); }
  static float Scroll() { return TheMap()->ContentMap->anchoredPosition.x; }
  static float ScrollFor(float x) { return std::clamp(x * -0.7625094f + 500, -11000.0f, 0.0f); }
  static std::string Track0(const engine::Ref<engine::SkeletonAnimation>& figure) {
    const engine::TrackEntry* entry = figure->state().GetCurrent(0);
    return entry ? entry->animationName() : "-";
  }
  static bool Near(engine::Vector2 a, engine::Vector2 b, float within = 0.01f) {
    return std::abs(a.x - b.x) < within && std::abs(a.y - b.y) < within;
  }
  // The seconds after the opening at which "Salut" started, over `seconds`.
  std::vector<float> SalutStarts(float seconds) {
    std::vector<float> starts;
    bool was = false;
    player().RunUntil(
        [&] {
          const bool now = Kelvo::AudioController::IsSoundPlaying("Salut", Kelvo::StreamGroup::FX);
          if (now && !was) starts.push_back(engine::Time::time() - opened_);
          was = now;
          return engine::Time::time() - opened_ >= seconds;
        },
        seconds + 1);
    return starts;
  }

  std::vector<std::unique_ptr<testing_support::TempFolder>> folders_;
  float opened_ = 0;
};

struct Visit {
  const char* name;
  int openLvl, boatOnLvl;    // as the map finds them; -1: never stored
  int openAfter, boatAfter;  // as the map leaves them
  int boatFrom, boatTo;      // the boat's chest as the map opens, and 2 s later
  int fireworksOn;           // 0: none
  int scrolledTo;            // the chest the map scrolls to; 0: it stays where the scene put it
};

TEST_F(LevelMapTest, EachVisitShowsTheChestsByTheOpenedLevelAndSailsAfterAWin) {
  const Visit visits[] = {
      {"first visit", -1, -1, 1, 1, 1, 1, 0, 0},
      {"back after winning level 5", 6, 5, 6, 6, 5, 6, 5, 5},
      {"the visit after that", 6, 6, 6, 6, 6, 6, 0, 6},
      {"after the last level", 31, 30, 31, 30, 30, 30, 30, 30},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.name);
    Fresh();
    Open(v.openLvl, v.boatOnLvl);
    EXPECT_EQ(PlayerPrefs::GetInt("openLvl"), v.openAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("boatOnLvl"), v.boatAfter);
    EXPECT_FLOAT_EQ(Scroll(), v.scrolledTo ? ScrollFor(Place(v.scrolledTo).x) : 0);
    for (int level = 1; level <= 30; ++level) {
      SCOPED_TRACE(level);
      GameObject* chest = Chest(level);
      auto* button = chest->GetComponent<LevelButton>();
      const bool locked = level > v.openAfter, current = level == v.openAfter;
      EXPECT_EQ(chest->GetComponent<engine::Button>()->interactable, !locked);
      EXPECT_EQ(chest->GetComponent<engine::Image>()->sprite, locked    ? "map_chest_locked"
                                                              : current ? "map_chest_full"
                                                                        : "map_chest_empty");
      EXPECT_EQ(button->Shiny->isPlaying(), current);
      EXPECT_EQ(button->Firework->isPlaying(), level == v.fireworksOn);
      EXPECT_EQ(static_cast<bool>(button->skeletonMayak), level % 5 == 0);
      if (button->skeletonMayak) {
        EXPECT_EQ(Track0(button->skeletonMayak), locked    ? "-"
                                                 : current ? "Flag_Red"
                                                           : "Flag_Green");
      }
    }
    const engine::Ref<Boat> boat(TheBoat());
    // A sail has had its first frame by now, which eases out of the start by a tenth of a unit.
    EXPECT_TRUE(Near(Rect(boat->gameObject())->anchoredPosition, Place(v.boatFrom), 0.5f));
    EXPECT_EQ(boat->ride, v.boatFrom != v.boatTo);
    player().RunFor(1);
    if (v.boatFrom != v.boatTo) {
      const float x = Rect(boat->gameObject())->anchoredPosition.x;
      EXPECT_GT(x, Place(v.boatFrom).x + 1);
      EXPECT_LT(x, Place(v.boatTo).x - 1);
    }
    player().RunFor(1 + kFrame);
    EXPECT_TRUE(Near(Rect(boat->gameObject())->anchoredPosition, Place(v.boatTo)));
    EXPECT_FALSE(boat->ride);
    EXPECT_TRUE(Chest(std::min(v.openAfter, 30))->GetComponent<engine::Button>()->interactable);
  }
}

TEST_F(LevelMapTest, TheFireworksOfAWonLevelSaluteFourTimesTwoSecondsApart) {
  struct Case {
    int openLvl, boatOnLvl;
    std::vector<float> salutes;
  };
  for (const Case& c : {Case{6, 5, {0, 2, 4, 6}}, Case{31, 30, {0, 2, 4, 6}}, Case{6, 6, {}}}) {
    SCOPED_TRACE(c.openLvl);
    Fresh();
    Open(c.openLvl, c.boatOnLvl);
    const std::vector<float> starts = SalutStarts(8);
    ASSERT_EQ(starts.size(), c.salutes.size());
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.salutes[i], 2 * kFrame);
  }
}

TEST_F(LevelMapTest, TheMapScrollsToTheBoatsLevelWithinItsBounds) {
  struct Case {
    const char* name;
    float chestX;  // chest 5's anchored x, as a scene might place it
    int boatOnLvl;
    float scroll;
  };
  const Case cases[] = {
      {"a chest at 0", 0, 5, 0},
      {"a chest at 1000", 1000, 5, -262.5094f},
      {"a chest far right", 20000, 5, -11000},
      {"the boat beyond the last chest looks at the one before", 2540, 31, -11000},
      {"no chest there nor before it", 2540, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    engine::SceneCatalog::Register("Map", [x = c.chestX](engine::Scene& scene) {
      BuildMapScene(scene);
      Rect(GameObject::Find("5"))->anchoredPosition.x = x;
    });
    Open(c.boatOnLvl, c.boatOnLvl);
    EXPECT_NEAR(Scroll(), c.scroll, 0.01f);
  }
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Boat: no level button named 40"));
}

TEST_F(LevelMapTest, TheRouteRunsInDotsThroughEveryChestOnEveryVisit) {
  Open(1, 1);
  const Boat* boat = TheBoat();
  const std::vector<engine::Transform*>& dots = boat->LineParent->children();
  size_t next = 0;
  for (int level = 1; level < 30; ++level) {
    SCOPED_TRACE(level);
    const engine::Vector2 from = Place(level), delta = Place(level + 1) - from;
    const float d = delta.magnitude();
    const engine::Vector2 u = delta * (1 / d);
    const int count = static_cast<int>(std::ceil(d / boat->IntervalLine));
    for (int k = 0; k < count; ++k, ++next) {
      ASSERT_LT(next, dots.size());
      EXPECT_TRUE(Near(Rect(dots[next]->gameObject())->anchoredPosition,
                       from + u * (boat->IntervalLine * k)));
      EXPECT_NEAR(dots[next]->localEulerAngles.z, std::atan2(u.y, u.x) * 180 / 3.14159265f, 0.01f);
    }
  }
  EXPECT_EQ(next, dots.size());
  // The next visit draws it afresh; the last one's dots went with its scene.
  const size_t drawn = dots.size();
  Open(1, 1);
  EXPECT_EQ(TheBoat()->LineParent->childCount(), static_cast<int>(drawn));
}

TEST_F(LevelMapTest, ASegmentGetsADotEveryIntervalFromItsStart) {
  struct Case {
    float interval, length;
    std::vector<float> dots;
  };
  const Case cases[] = {{2, 5, {0, 2, 4}}, {2, 4, {0, 2}}, {2, 0.5f, {0}},
                        {2, 0, {}},        {0, 5, {}},     {-1, 5, {}}};
  Open(1, 1);
  Boat* boat = TheBoat();
  engine::Transform* route = boat->LineParent.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    SCOPED_TRACE(c.length);
    const int before = route->childCount();
    boat->IntervalLine = c.interval;
    // Downwards, so every dot is turned a quarter clockwise.
    boat->DrawLine(engine::Vector2{100, 50}, engine::Vector2{100, 50 - c.length});
    ASSERT_EQ(route->childCount() - before, static_cast<int>(c.dots.size()));
    for (size_t i = 0; i < c.dots.size(); ++i) {
      engine::Transform* dot = route->GetChild(before + static_cast<int>(i));
      EXPECT_TRUE(Near(Rect(dot->gameObject())->anchoredPosition, {100, 50 - c.dots[i]}));
      EXPECT_FLOAT_EQ(dot->localEulerAngles.z, -90);
    }
  }
  EXPECT_EQ(log_.Count("Boat: IntervalLine must be above 0"), 2);
}

// Chest taps 0.2 s apart, as a child's quick second tap within the 0.6 s delay.
struct Taps {
  const char* name;
  int openLvl;
  std::vector<int> chests;
  int level;     // 0: no level starts
  int typeGame;  // as stored
};

TEST_F(LevelMapTest, TheFirstChestTapChoosesTheLevelAndLaterTapsChangeNothing) {
  const Taps cases[] = {
      {"a beach chest", 2, {1}, 1, 2},
      {"a sea chest", 2, {2}, 2, 3},
      {"a second chest within the delay", 2, {1, 2}, 1, 2},
      {"the other way round", 2, {2, 1}, 2, 3},
      {"the same chest twice", 3, {3, 3}, 3, 2},
      {"a locked chest", 2, {3}, 0, 0},
  };
  for (const Taps& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Open(c.openLvl, c.openLvl);
    Uncovered();
    for (int chest : c.chests) {
      player().Click(Chest(chest)->transform());
      player().RunFor(0.2f);
    }
    const auto& beach = CutScenesRandomizer::beachCutScenes();
    const auto& sea = CutScenesRandomizer::seaCutScenes();
    if (c.level == 0) {
      player().RunFor(1.5f);
      EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Map);
      EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel), 0);
      EXPECT_EQ(beach.index() + sea.index(), 0);
      continue;
    }
    // One request of the chosen variant's rotation, none of the other's.
    const auto& chosen = c.typeGame == 2 ? beach : sea;
    const auto& other = c.typeGame == 2 ? sea : beach;
    ASSERT_TRUE(player().RunUntil([] { return SceneLoader::IsLoadingLevel(); }, 1));
    player().RunFor(1);
    EXPECT_EQ(chosen.index(), 1);
    EXPECT_EQ(other.index(), 0);
    EXPECT_LT(other.last_shuffled, 0) << "never shuffled, so never asked";
    EXPECT_TRUE(SettledIn(Kelvo::EnumName(chosen[chosen.index()])));
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel), c.level);
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::TypeGame), c.typeGame);
  }
}

TEST_F(LevelMapTest, TheSwampButtonGoesStraightToLevelOneUnlessAChestWasTaken) {
  for (bool chestFirst : {false, true}) {
    SCOPED_TRACE(chestFirst ? "after a chest's tap" : "alone");
    Fresh();
    BufferManager::SetVar(Vars::TypeGame, 3);
    Open(2, 2);
    Uncovered();
    auto* swamp = GameObject::Create("Swamp")->AddComponent<LevelButton2>();
    swamp->Map = TheMap();
    if (chestFirst) {
      player().Click(Chest(2)->transform());
      player().Step();
    }
    swamp->SetLevel();
    if (!chestFirst) {
      EXPECT_TRUE(SceneLoader::IsLoadingLevel());
      EXPECT_EQ(SceneLoader::GetTargetScene(), Scenes::PirateSwamp);
      EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel), 1);
      EXPECT_EQ(BufferManager::GetVar<int>(Vars::TypeGame), 3);
      EXPECT_TRUE(SettledIn("PirateSwamp"));
      continue;
    }
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    const auto& sea = CutScenesRandomizer::seaCutScenes();
    ASSERT_TRUE(player().RunUntil([] { return SceneLoader::IsLoadingLevel(); }, 1));
    EXPECT_TRUE(SettledIn(Kelvo::EnumName(sea[sea.index()])));
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel), 2);
  }
}

// The lighthouse's animation at moments of a sequence, from the sequence's start.
struct Moment {
  float at;
  const char* animation;
  bool sparkles;
};

TEST_F(LevelMapTest, TheLighthouseSequencesPlayTheirStepsInTurn) {
  // Durations of the Mayak skeleton: LevClose 0.5, LevAvailable 0.8, LevOpen 1, LevCompleted
  // 0.8, Reload 0.6.
  struct Sequence {
    const char* name;
    std::function<engine::Routine(LevelButton*)> start;
    std::vector<Moment> moments;
  };
  const Sequence sequences[] = {
      {"opening",
       [](LevelButton* b) { return b->OpeningLevel(); },
       {{0.25f, "LevClose", false},
        {0.9f, "LevAvailable", false},
        {1.5f, "LevOpen", true},
        {5, "LevOpen", true}}},
      {"completed",
       [](LevelButton* b) { return b->CompletedLevel(); },
       {{0.5f, "LevOpen", false},
        {1.4f, "LevCompleted", false},
        {6, "LevOnlyFlag", false},
        {12.1f, "Reload", true},
        {12.6f, "LevOpen", true}}},
  };
  // Chest 10 is locked at level 1, so its lighthouse starts idle and its sparkle off.
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.name);
    Fresh();
    Open(1, 1);
    auto* chest = Chest(10)->GetComponent<LevelButton>();
    chest->StartCoroutine(s.start(chest));
    const float start = engine::Time::time();
    for (const Moment& m : s.moments) {
      SCOPED_TRACE(m.at);
      player().RunUntil([&] { return engine::Time::time() - start >= m.at; }, m.at + 1);
      EXPECT_EQ(Track0(chest->skeletonMayak), m.animation);
      EXPECT_EQ(chest->Shiny->isPlaying(), m.sparkles);
    }
  }
  // Without a lighthouse a sequence ends at once and touches nothing.
  auto* plain = Chest(4)->GetComponent<LevelButton>();
  const engine::Coroutine none = plain->StartCoroutine(plain->OpeningLevel());
  EXPECT_FALSE(none.IsRunning());
  EXPECT_FALSE(plain->Shiny->isPlaying());
}

}  // namespace
