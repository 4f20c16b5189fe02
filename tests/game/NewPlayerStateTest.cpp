// The game's process-wide hooks and the die's owner: whatever one player left in them, the next
// player finds them unset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cannon/Cannon.h"
#include "game/cells/HoleController.h"
#include "game/cells/HoleController2.h"
#include "game/cells/HoleController3.h"
#include "game/dice/Dice.h"
#include "game/dice/Dice3.h"
#include "game/duel/GameController2.h"
#include "game/pieces/TreasureController.h"
#include "game/pieces/TreasureController2.h"
#include "game/pieces/TreasureController3.h"
#include "game/pirate/Pirate3.h"
#include "game/scale/Libra.h"
#include "game/stones/StoneController.h"
#include "tests/support/PlayerTest.h"

namespace {

struct Hook {
  std::string name;
  std::function<void()> set;
  std::function<bool()> isSet;
};

// The hook is only ever tested for being set, never called.
template <typename R, typename... Args>
Hook HookOf(std::string name, std::function<R(Args...)>& hook) {
  return {std::move(name), [&hook] { hook = [](Args...) -> R { std::abort(); }; },
          [&hook] { return static_cast<bool>(hook); }};
}

class NewPlayerStateTest : public testing_support::PlayerTest {};

TEST_F(NewPlayerStateTest, EveryHookIsUnsetForTheNextPlayer) {
  const std::vector<Hook> hooks = {
      HookOf("TreasureController::DigUpTreasure", TreasureController::DigUpTreasure),
      HookOf("TreasureController::DugUpCoin", TreasureController::DugUpCoin),
      HookOf("TreasureController::SlotPosition", TreasureController::SlotPosition),
      HookOf("TreasureController::Pumble", TreasureController::Pumble),
      HookOf("TreasureController::AddTween", TreasureController::AddTween),
      HookOf("StoneController::DiamondShovelCount", StoneController::DiamondShovelCount),
      HookOf("StoneController::DiamondShovelUsed", StoneController::DiamondShovelUsed),
      HookOf("StoneController::Pumble", StoneController::Pumble),
      HookOf("HoleController::ShovelCount", HoleController::ShovelCount),
      HookOf("HoleController::Use1Shovel", HoleController::Use1Shovel),
      HookOf("HoleController2::ShovelCount", HoleController2::ShovelCount),
      HookOf("HoleController2::Use1Shovel", HoleController2::Use1Shovel),
      HookOf("HoleController2::RuvoBarPosition", HoleController2::RuvoBarPosition),
      HookOf("HoleController2::PirateBarPosition", HoleController2::PirateBarPosition),
      HookOf("HoleController3::ShovelCount", HoleController3::ShovelCount),
      HookOf("HoleController3::Use1Shovel", HoleController3::Use1Shovel),
      HookOf("TreasureController2::DigUpTreasure", TreasureController2::DigUpTreasure),
      HookOf("TreasureController2::DugUpCoin", TreasureController2::DugUpCoin),
      HookOf("TreasureController2::SlotPosition", TreasureController2::SlotPosition),
      HookOf("TreasureController2::SayTreasure", TreasureController2::SayTreasure),
      HookOf("TreasureController2::AddTween", TreasureController2::AddTween),
      HookOf("TreasureController3::DigUpTreasure", TreasureController3::DigUpTreasure),
      HookOf("TreasureController3::DugUpCoin", TreasureController3::DugUpCoin),
      HookOf("TreasureController3::SlotPosition", TreasureController3::SlotPosition),
      HookOf("TreasureController3::SayTreasure", TreasureController3::SayTreasure),
      HookOf("TreasureController3::AddTween", TreasureController3::AddTween),
      HookOf("Dice::Controller.GetMass", Dice::Controller.GetMass),
      HookOf("Dice::Controller.AddShovelToBar", Dice::Controller.AddShovelToBar),
      HookOf("Dice3::Controller.GetMass", Dice3::Controller.GetMass),
      HookOf("Dice3::Controller.AddPirateShovel", Dice3::Controller.AddPirateShovel),
      HookOf("Libra::SayLibraHP", Libra::SayLibraHP),
      HookOf("Libra::SayLibraPR", Libra::SayLibraPR),
      HookOf("Pirate3::Dice", Pirate3::Dice),
      HookOf("Pirate3::CannonPirateShot", Pirate3::CannonPirateShot),
      HookOf("Cannon::GetCanDigHoles", Cannon::GetCanDigHoles),
      HookOf("Cannon::RuvoFinishDig", Cannon::RuvoFinishDig),
      HookOf("Cannon::PirateFinishDig", Cannon::PirateFinishDig),
  };
  for (const Hook& hook : hooks) hook.set();
  RestartPlayer();
  for (const Hook& hook : hooks) EXPECT_FALSE(hook.isSet()) << hook.name;
}

TEST_F(NewPlayerStateTest, TheNextPlayerFindsNoDieThrownAndNoDuelRunning) {
  Dice::IsRuvoDig = true;
  Dice3::IsRuvoDig = true;
  engine::GameObject::Create("Duel")->AddComponent<GameController2>();
  ASSERT_NE(GameController2::instance, nullptr);
  RestartPlayer();
  EXPECT_FALSE(Dice::IsRuvoDig);
  EXPECT_FALSE(Dice3::IsRuvoDig);
  EXPECT_EQ(GameController2::instance, nullptr);
}

}  // namespace
