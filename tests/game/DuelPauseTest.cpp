// The pause in both duels through the real player: the pause button and the back key pause the
// game with the pause panel up, and while it stays up the clock, every object of the scene,
// every figure's animation and every sound stand still, also while the hero digs; the panel's
// close button resumes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/pause/PauseManager.h"
#include "framework/pause/PausePanel.h"
#include "game/GameSetup.h"
#include "game/duel/DuelController.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

using engine::GameObject;
using Kelvo::PauseManager;
using Kelvo::SceneLoader;
using Kelvo::Scenes;

namespace {

// What moves in a duel: each object's place, each figure's animation time and each sound's
// position, by object.
struct Motion {
  double clock = 0;
  std::map<std::string, engine::Vector3> places;
  std::map<std::string, double> animations;
  std::map<std::string, float> sounds;

  static Motion Now() {
    Motion m;
    m.clock = engine::Time::timeAsDouble();
    // Names repeat, so a running number makes the keys unique. It counts through all objects, so
    // one created or destroyed between two snapshots can shift later keys and make the maps differ
    // as well.
    int n = 0;
    for (GameObject* go : GameObject::AllObjects()) {
      const std::string key = go->name() + "#" + std::to_string(n++);
      // Objects kept outside the active scene do not belong to the duel and may go on moving; they
      // are skipped after taking their number.
      if (go->scene() != engine::SceneManager::GetActiveScene()) continue;
      m.places[key] = go->transform()->position();
      if (auto* figure = go->GetComponent<engine::SkeletonAnimation>())
        if (const engine::TrackEntry* entry = figure->state().GetCurrent(0))
          m.animations[key] = entry->time();
    }
    // A source that ignores the listener's pause goes on playing by design, so it is left out. A
    // sound that stops drops out of the map, which the comparison notices too.
    for (auto* source : GameObject::FindObjectsOfType<engine::AudioSource>())
      if (source->isPlaying() && !source->ignoreListenerPause)
        m.sounds[source->gameObject()->name() + "#" + std::to_string(source->GetInstanceID())] =
            source->time();
    return m;
  }
};

class DuelPauseTest : public testing_support::PlayerTest,
                      public testing::WithParamInterface<Scenes> {
 protected:
  // The set-up asserts, and a fatal assertion cannot stand in a constructor, so this is done in
  // SetUp.
  void SetUp() override {
    const Scenes duel = GetParam();
    StartPlayer();
    InstallGame();
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 1);
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::TypeGame,
                                 duel == Scenes::Game2 ? 2 : 3);
    // Must be set before Boot, so that starting up leads straight into the duel under test.
    Kelvo::SceneManagement::SceneLoaderBase::SetStartScene(Kelvo::EnumName(duel));
    player().Boot();
    ASSERT_TRUE(player().RunUntil(
        [duel] { return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == duel; },
        10));
    // Into the opening: the host speaks, the die rolls.
    player().RunFor(2);
    panel_ = GameObject::FindObjectOfType<Kelvo::PausePanel>();
    ASSERT_TRUE(panel_);
    duel_ = GameObject::FindObjectOfType<DuelController>();
    ASSERT_TRUE(duel_);
  }
  // A failed assertion ends Tap but not the test that called it. The step lets the game handle the
  // tap before the test looks at the result.
  void Tap(const std::string& name) {
    ASSERT_TRUE(player().TapObject(name)) << name;
    player().Step();
  }
  // Three seconds of a pause change nothing that moves.
  void ExpectStillFor(float seconds) {
    const Motion before = Motion::Now();
    // Two empty maps would compare equal and prove nothing, so something must be animated and
    // sounding when the pause begins.
    EXPECT_FALSE(before.animations.empty());
    EXPECT_FALSE(before.sounds.empty());
    player().RunFor(seconds);
    const Motion after = Motion::Now();
    // Compared exactly, without a tolerance, since even one frame of progress would be a failure.
    EXPECT_EQ(after.clock, before.clock);
    EXPECT_EQ(after.places, before.places);
    EXPECT_EQ(after.animations, before.animations);
    EXPECT_EQ(after.sounds, before.sounds);
  }
  bool PanelShown() const { return panel_->pannel->gameObject()->activeInHierarchy(); }

  engine::Ref<Kelvo::PausePanel> panel_;
  engine::Ref<DuelController> duel_;
};

TEST_P(DuelPauseTest, ThePauseButtonHoldsTheDuelStillUntilThePanelResumesIt) {
  Tap("Pause");
  EXPECT_TRUE(PauseManager::IsPaused());
  // The player goes on stepping while game time stands still, which gives the panel time to come
  // up before the first snapshot is taken.
  player().RunFor(0.3f);
  EXPECT_TRUE(PanelShown());
  ExpectStillFor(3);

  Tap("Close");
  EXPECT_FALSE(PauseManager::IsPaused());
  const Motion paused = Motion::Now();
  player().RunFor(1);
  const Motion resumed = Motion::Now();
  // A little less than the full second is asked for, to leave room for the length of a frame.
  EXPECT_GT(resumed.clock, paused.clock + 0.9);
  EXPECT_NE(resumed.animations, paused.animations);
  EXPECT_FALSE(PanelShown());

  // Once more while the hero digs the cells the child marked.
  ASSERT_TRUE(player().RunUntil([this] { return duel_->ShovelCount() > 0; }, 30));
  player().RunFor(0.5f);
  for (GameObject* cell : GameObject::AllObjects()) {
    // Taps go on until the last shovel is spent; a cell that takes no mark costs nothing and the
    // next one is tried.
    if (duel_->ShovelCount() == 0) break;
    if (!cell->name().starts_with("Hole ") || !cell->activeInHierarchy()) continue;
    // Goes through a real touch at the cell's place rather than calling Mark, so input is covered
    // as well.
    player().TapWorld(cell->transform()->position().xy());
    player().Step();
  }
  // Nothing else is pressed: the digging has to begin by itself once the marks are set.
  ASSERT_TRUE(player().RunUntil([this] { return duel_->IsExcavate; }, 10));
  player().RunFor(0.3f);
  Tap("Pause");
  ExpectStillFor(2);
  Tap("Close");
  const Motion digging = Motion::Now();
  player().RunFor(0.5f);
  // Half a second of digging must move something, which shows that the hero takes up his work
  // where the pause caught him.
  EXPECT_NE(Motion::Now().places, digging.places);
}

TEST_P(DuelPauseTest, TheBackKeyPausesAndResumesThroughThePanel) {
  player().PressKey(engine::KeyCode::Escape);
  player().Step();
  EXPECT_TRUE(PauseManager::IsPaused());
  player().RunFor(0.3f);
  EXPECT_TRUE(PanelShown());
  ExpectStillFor(2);
  // The same key closes the panel again, with a step between so that the two presses are handled
  // apart.
  player().PressKey(engine::KeyCode::Escape);
  player().Step();
  EXPECT_FALSE(PauseManager::IsPaused());
  player().RunFor(0.3f);
  EXPECT_FALSE(PanelShown());
}

TEST_P(DuelPauseTest, LeavingTheDuelWhilePausedResumesTheGame) {
  Tap("Pause");
  // The panel is left open and Close is not pressed, so leaving must lift the pause. Loading also
  // has to finish while the duel's clock is stopped.
  ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Map));
  ASSERT_TRUE(player().RunUntil(
      [] {
        return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == Scenes::Map;
      },
      10));
  EXPECT_FALSE(PauseManager::IsPaused());
  // The time scale is shared by the whole game; left at the pause's value, it would freeze the
  // map.
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_P(DuelPauseTest, ThePauseButtonAsksThePublisherForAnInterstitialFirst) {
  // Drops what the start-up logged, so the request found below comes from this tap.
  log_.Clear();
  Tap("Pause");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Debug, "Interstitial"));
  EXPECT_TRUE(PauseManager::IsPaused());
}

// A duel opened without the start-up scene has no publisher bridge; the pause still comes.
TEST(DuelPauseWithoutBridgeTest, ThePauseButtonPausesWithoutAPublisherBridge) {
  for (Scenes duel : {Scenes::Game2, Scenes::Game3}) {
    SCOPED_TRACE(Kelvo::EnumName(duel));
    // Each round gets its own folder, log and player. Destruction runs in reverse, so the player
    // goes first, while its log capture and data folder still exist.
    testing_support::TempFolder data;
    engine::LogCapture log;
    engine::Player player({.dataDir = data.path().string()});
    InstallGame();
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 1);
    // Loads the duel directly instead of calling Boot, which would pass through start-up.
    engine::SceneManager::LoadScene(Kelvo::EnumName(duel));
    player.RunFor(1);
    ASSERT_TRUE(player.TapObject("Pause"));
    player.Step();
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PauseButton: no publisher bridge"));
  }
}

INSTANTIATE_TEST_SUITE_P(BothDuels, DuelPauseTest, testing::Values(Scenes::Game2, Scenes::Game3),
                         [](const testing::TestParamInfo<Scenes>& info) {
                           // The scene's name becomes part of the test's name, so a failure tells
                           // which duel it was.
                           return Kelvo::EnumName(info.param);
                         });

}  // namespace
