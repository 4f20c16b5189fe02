// The run a player owns: what its objects do as the player ends still reaches the run (its
// clocks, tweens and store, and the player itself), and a new player starts every service of
// the run afresh.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/player/Player.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Saves as it goes, as a game's progress keeper does when the application ends.
class SavesOnDestroy : public Component {
 public:
  void OnDestroy() override {
    PlayerPrefs::SetFloat("endedAt", Time::unscaledTime());
    PlayerPrefs::SetInt("tweensPlaying", Player::Current().tweens().TotalPlaying());
    PlayerPrefs::Save();
  }
};

class RunContextTest : public testing_support::PlayerTest {};

TEST_F(RunContextTest, ObjectsGoingAtTheEndStillReachTheRunAndWhatTheySaveIsKept) {
  auto* go = GameObject::Create("keeper");
  go->AddComponent<SavesOnDestroy>();
  Tweens::MoveX(go->transform(), 5, 10);
  player().RunFor(1.0f);
  RestartPlayer();
  EXPECT_NEAR(PlayerPrefs::GetFloat("endedAt", -1), 1.0f, 1e-3);
  // The tweens end before the scenes go.
  EXPECT_EQ(PlayerPrefs::GetInt("tweensPlaying", -1), 0);
}

TEST_F(RunContextTest, ANewPlayerStartsTheRunsServicesAfresh) {
  Tweens::MoveX(GameObject::Create("mover")->transform(), 5, 10);
  player().PressKey(KeyCode::Escape);  // delivered at the next step, which never comes
  PlayerPrefs::Save();
  RestartPlayer();
  player().Step();
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(PlayerPrefs::saveCount(), 0);
}

}  // namespace
