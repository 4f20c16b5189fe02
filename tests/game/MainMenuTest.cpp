// The main menu on its code-built scene: where play leads on the first run and later, the host's
// greeting and the music; and the intro film of the first run, which always ends on the map.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/FrameworkTemplates.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/map/MapScene.h"
#include "game/menu/MainMenuPlayButton.h"
#include "game/menu/MainMenuScene.h"
#include "game/menu/PumbleMainMenu.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneLoader.h"
#include "game/story/IntroFilm.h"
#include "game/story/StartAnimCutScene.h"
#include "tests/support/PlayerTest.h"

using engine::GameObject;
using engine::PlayerPrefs;
using Kelvo::AudioController;
using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Kelvo::StreamGroup;

namespace {

// Each test gets a booted player that knows the real menu, film and map scenes. Open brings one up
// and sets the zero of the test's clock, SwitchTime measures when the next switch begins, and
// Settled waits until it has ended.
class MainMenuTest : public testing_support::PlayerTest {
 protected:
  MainMenuTest() {
    Kelvo::RegisterFrameworkTemplates();
    Kelvo::RegisterGameScenes();
    engine::SceneCatalog::Register("MainMenu", BuildMainMenuScene);
    engine::SceneCatalog::Register("StartAnimCut", BuildStartAnimCutScene);
    engine::SceneCatalog::Register("Map", BuildMapScene);
    // English is fixed here because the greeting test counts on the length of the English clip,
    // 2.15 s.
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(),
        Languages::Language::English);
    // Boot without the start-up methods: no splash, the publisher objects from "InitScene".
    player().Boot();
  }
  // Stricter than the wait in Open: the target may already be the current scene while the loader
  // is still busy, so both conditions are asked for.
  bool Settled(Scenes scene) {
    return player().RunUntil(
        [&] { return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene; },
        10);
  }
  // Switches to `scene` and returns once its objects have started.
  void Open(Scenes scene) {
    // gtest's ASSERT macros return from the function they stand in, so they need a void helper;
    // after a failure here started_ keeps its former value.
    ASSERT_TRUE(SceneLoader::SwitchToScene(scene));
    ASSERT_TRUE(player().RunUntil([&] { return SceneLoader::GetCurrentScene() == scene; }, 5));
    player().Step();
    // Taken after the first step, so the delays checked by the tests count from the frame in which
    // the objects started, not from the request to switch.
    started_ = engine::Time::time();
  }
  // Seconds from `from` until a switch to `target` starts; -1 when none does in time.
  float SwitchTime(Scenes target, float from, float timeout = 10) {
    // Watches for the start of a switch, not its arrival, so the time spent loading does not
    // count. On a timeout, -1 falls outside the range the caller expects and fails its check.
    if (!player().RunUntil(
            [&] {
              return SceneLoader::IsLoadingLevel() && SceneLoader::GetTargetScene() == target;
            },
            timeout))
      return -1;
    return engine::Time::time() - from;
  }
  // An empty track gives "-", which matches no animation name the tests look for, so a missing
  // entry fails a comparison instead of dereferencing null.
  static std::string Track0(engine::SkeletonAnimation* figure) {
    const engine::TrackEntry* entry = figure->state().GetCurrent(0);
    return entry ? entry->animationName() : "-";
  }

  float started_ = 0;
};

struct PlayCase {
  const char* name;
  int isShow;  // -1: never stored
  bool testMode;
  Scenes target;
};

// The cases share one player, and a tap leaves isShow at 1, so the value is stored or deleted
// afresh at the top of each pass.
TEST_F(MainMenuTest, PlayGoesOnAfterItsDelayToTheFilmOnceAndToTheMapAfterwards) {
  const PlayCase cases[] = {
      {"fresh data", -1, false, Scenes::StartAnimCut},
      {"first run", 0, false, Scenes::StartAnimCut},
      {"later runs", 1, false, Scenes::Map},
      {"testers, first run", 0, true, Scenes::TestCutScenes},
      {"testers, later runs", 1, true, Scenes::TestCutScenes},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.isShow < 0)
      PlayerPrefs::DeleteKey("isShow");
    else
      PlayerPrefs::SetInt("isShow", c.isShow);
    Open(Scenes::MainMenu);
    // The child taps once the menu is uncovered.
    ASSERT_TRUE(player().RunUntil([] { return !GameObject::Find("FadeScreen"); }, 2));
    GameObject::FindObjectOfType<MainMenuPlayButton>()->testMode = c.testMode;
    ASSERT_TRUE(player().TapObject("Play"));
    const float tapped = engine::Time::time();
    // The clock starts after the tap, so the switch has to begin between 0.66 and 0.74 s later.
    EXPECT_NEAR(SwitchTime(c.target, tapped), 0.7f, 0.04f);
    // Holds for the testers' cases too, although their target is the same for both stored values.
    EXPECT_EQ(PlayerPrefs::GetInt("isShow"), 1);
    // Lets the switch finish, so that the next pass asks for the menu with no other switch
    // running.
    ASSERT_TRUE(Settled(c.target));
  }
}

TEST_F(MainMenuTest, TheHostGreetsTwoSecondsInOverTheMenuMusic) {
  Open(Scenes::MainMenu);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Debug, "MenuController Start"));
  EXPECT_TRUE(AudioController::IsSoundPlaying("GameBackground", StreamGroup::MUSIC));
  engine::SkeletonAnimation* host = GameObject::FindObjectOfType<PumbleMainMenu>()->Animator.get();
  ASSERT_TRUE(host);
  ASSERT_TRUE(player().RunUntil(
      [] { return AudioController::IsSoundPlaying("hp - 1", StreamGroup::FX); }, 3));
  EXPECT_NEAR(engine::Time::time() - started_, 2, 0.04f);
  EXPECT_EQ(Track0(host), "Say");
  // The English greeting lasts 2.15 s; the talk loop follows "Say" until then.
  player().RunFor(1);
  // About 3 s after the start, which is inside the greeting's span from 2 s to 4.15 s.
  EXPECT_EQ(Track0(host), "SayCycle");
  ASSERT_TRUE(player().RunUntil([&] { return Track0(host) == "Idle1"; }, 2));
  EXPECT_NEAR(engine::Time::time() - started_, 2 + 2.15f, 0.05f);
  // Once, and idles after that.
  player().RunFor(6);
  // Some 10 s in, a different idle may be playing, so the prefix is checked and not one name.
  EXPECT_TRUE(Track0(host).starts_with("Idle"));
  EXPECT_EQ(log_.Count("hp - 1"), 0) << "the greeting is found and played";
}

TEST_F(MainMenuTest, TheIntroFilmSailsThePiratesInAndEndsOnTheMap) {
  Open(Scenes::StartAnimCut);
  auto* film = GameObject::FindObjectOfType<IntroFilm>();
  ASSERT_TRUE(film && film->Ship && film->Host);
  const engine::Ref<engine::Transform> ship = film->Ship;
  EXPECT_GT(ship->localPosition.x, 9);
  EXPECT_TRUE(AudioController::IsSoundPlaying("ocean", StreamGroup::FX));
  ASSERT_TRUE(player().RunUntil(
      [] { return AudioController::IsSoundPlaying("pr - 18", StreamGroup::PIRATE); }, 4));
  EXPECT_NEAR(engine::Time::time() - started_, film->SailTime, 0.05f);
  // Equal within float rounding, so the ship must have stopped on its mark by the time the pirate
  // speaks, not merely be near it.
  EXPECT_FLOAT_EQ(ship->localPosition.x, film->ShipStopX);
  // Length includes the sail, so the base is the film's start and not the moment of the pirate's
  // line.
  EXPECT_NEAR(SwitchTime(Scenes::Map, started_), film->Length, 0.05f);
  ASSERT_TRUE(Settled(Scenes::Map));
}

TEST_F(MainMenuTest, TheIntroFilmWaitsOutAnotherSwitchAndStillEndsOnTheMap) {
  Open(Scenes::StartAnimCut);
  const float length = GameObject::FindObjectOfType<IntroFilm>()->Length;
  player().RunFor(length - 0.3f);
  // Begins 0.3 s before the film is due to end and must still be running then; the check of
  // busyFor confirms that it was.
  ASSERT_TRUE(SceneLoader::SimulateTransition([] {}, false, 1));
  const float busyFrom = engine::Time::time();
  ASSERT_TRUE(player().RunUntil([] { return !SceneLoader::IsLoadingLevel(); }, 5));
  const float busyFor = engine::Time::time() - busyFrom;
  EXPECT_GT(busyFor, 0.3f) << "the film's end fell within the other switch";
  // A lower bound, because the film's own switch has to wait for the other to finish; -1 for no
  // switch fails it too.
  EXPECT_GE(SwitchTime(Scenes::Map, started_), length);
  ASSERT_TRUE(Settled(Scenes::Map));
}

}  // namespace
