// The game's process-wide state: whatever one player left in the dice's owner flags and the
// duels' enabled controllers, the next player finds them unset.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/dice/Dice.h"
#include "game/dice/Dice3.h"
#include "game/duel/GameController2.h"
#include "game/duel/GameController3.h"
#include "tests/support/PlayerTest.h"

namespace {

class NewPlayerStateTest : public testing_support::PlayerTest {};

TEST_F(NewPlayerStateTest, TheNextPlayerFindsNoDieThrownAndNoDuelRunning) {
  Dice::IsRuvoDig = true;
  Dice3::IsRuvoDig = true;
  engine::GameObject::Create("Beach")->AddComponent<GameController2>();
  engine::GameObject::Create("Sea")->AddComponent<GameController3>();
  ASSERT_NE(GameController2::instance, nullptr);
  ASSERT_NE(GameController3::instance, nullptr);
  RestartPlayer();
  EXPECT_FALSE(Dice::IsRuvoDig);
  EXPECT_FALSE(Dice3::IsRuvoDig);
  EXPECT_EQ(GameController2::instance, nullptr);
  EXPECT_EQ(GameController3::instance, nullptr);
}

}  // namespace
