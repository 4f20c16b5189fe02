// A duel's cells and scale reach only the turn controller of their own context, and only while
// it is enabled: two duels alive at once, as during a switch, never reach each other, and a duel
// switched off and on again is reached again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/board/LevelBuilder2.h"
#include "game/board/LevelBuilder3.h"
#include "game/dice/Dice.h"
#include "game/dice/Dice3.h"
#include "game/dice/DiceShovel.h"
#include "game/dice/DiceShovel3.h"
#include "game/dice/DieTemplate.h"
#include "game/duel/GameController2.h"
#include "game/duel/GameController3.h"
#include "game/scale/Libra.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Runs whole duels of both variants and checks that a mark on a cell or a tilt of a scale arrives
// at the controller that shares its context. Beach and Sea give the templates their controller and
// board types and one name for listing markable cells, which the two builders call differently.
// Duel ties a controller, its board and its scale to one context, and Marking lets time run until
// the dice have given out shovels. Tests must wait for Marking first, because a mark is recognised
// by the shovel it takes from the count.
struct Beach {
  using Controller = GameController2;
  using Board = LevelBuilder2;
  static std::vector<HoleController2*> Markable(Board* b) { return b->GetCanDigHole(); }
};

struct Sea {
  using Controller = GameController3;
  using Board = LevelBuilder3;
  static std::vector<HoleController3*> Markable(Board* b) { return b->GetCanMarkHole(); }
};

class DuelContextTest : public testing_support::PlayerTest {
 protected:
  DuelContextTest() {
    // A fixed seed makes the random throws repeat from run to run.
    StartPlayer({.seed = 5});
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 2);
    PlayerPrefs::SetInt("hasBenSea", 1);
    // The names are the ones the tests pass to Duel, so each controller rolls a die built with its
    // own variant's die and shovel classes.
    Resources::RegisterTemplate("Dice", [](GameObject& root) { BuildDie<Dice, DiceShovel>(root); });
    Resources::RegisterTemplate("Dice3",
                                [](GameObject& root) { BuildDie<Dice3, DiceShovel3>(root); });
  }

  // A duel of the variant on its own objects: its controller with its board of shipped level 2
  // and a scale, both in its context.
  template <typename V>
  typename V::Controller* Duel(const std::string& die) {
    auto* duel = GameObject::Create("Duel")->AddComponent<typename V::Controller>();
    duel->Dice = die;
    duel->Builder = GameObject::Create("Board")->AddComponent<typename V::Board>();
    // The controller has its context as soon as it is added. Board and scale get it before the
    // player takes another step, so they belong to this duel from their first frame.
    duel->Builder->Context = duel->Context;
    GameObject* scale = GameObject::Create("Libra");
    duel->GameLibra = scale->AddComponent<Libra>();
    duel->GameLibra->_Animator = scale->AddComponent<SkeletonAnimation>();
    duel->GameLibra->Context = duel->Context;
    return duel;
  }
  // Waits until every duel's child holds the shovels of its first die.
  bool Marking(const std::vector<DuelController*>& duels) {
    // Gives up after ten seconds and then returns false, which the tests assert on.
    const bool thrown = player().RunUntil(
        [&] {
          for (DuelController* duel : duels)
            if (duel->ShovelCount() == 0) return false;
          return true;
        },
        10);
    // The wait ends once each duel has at least one shovel; half a second more passes before the
    // counts are taken as a base.
    player().RunFor(0.5f);
    return thrown;
  }
};

TEST_F(DuelContextTest, TwoDuelsAliveAtOnceEachReachOnlyTheirOwn) {
  GameController2* beach = Duel<Beach>("Dice");
  GameController3* sea = Duel<Sea>("Dice3");
  ASSERT_TRUE(Marking({beach, sea}));
  // The dice may give the two duels different numbers, so later checks compare with these counts.
  const int beachShovels = beach->ShovelCount();
  const int seaShovels = sea->ShovelCount();

  // Marks at sea first and on the beach second, so an effect leaking in either direction would
  // show in the other count.
  Sea::Markable(sea->Builder.get()).front()->Mark();
  EXPECT_EQ(sea->ShovelCount(), seaShovels - 1);
  EXPECT_EQ(beach->ShovelCount(), beachShovels);
  Beach::Markable(beach->Builder.get()).front()->Mark();
  EXPECT_EQ(beach->ShovelCount(), beachShovels - 1);
  EXPECT_EQ(sea->ShovelCount(), seaShovels - 1);

  // More on the second side raises the PR flag and more on the first the HP flag; each is tried on
  // one duel while the other's flag must stay down.
  sea->GameLibra->Set(0, 2);
  EXPECT_TRUE(sea->hintsLibraPR);
  EXPECT_FALSE(beach->hintsLibraPR);
  beach->GameLibra->Set(2, 0);
  EXPECT_TRUE(beach->hintsLibraHP);
  EXPECT_FALSE(sea->hintsLibraHP);
}

// `enabled` is the variant's enabled controller.
template <typename V>
void SwitchedOffAndOnAgain(typename V::Controller* duel, Player& player,
                           typename V::Controller* const& enabled) {
  const int shovels = duel->ShovelCount();
  // The same cell serves for both halves, so a refusal while the duel is off cannot come from the
  // cell itself.
  auto* cell = V::Markable(duel->Builder.get()).front();

  duel->set_enabled(false);
  // The parameter refers to the variant's own instance pointer and so follows the switch; a copy
  // would keep showing the duel.
  EXPECT_EQ(enabled, nullptr);
  cell->Mark();
  EXPECT_FALSE(cell->isMarked) << "no duel takes the mark";
  duel->GameLibra->Set(3, 0);
  EXPECT_FALSE(duel->hintsLibraHP);
  // A second passes so that a shovel taken late would show too.
  player.RunFor(1);
  EXPECT_EQ(duel->ShovelCount(), shovels);

  duel->set_enabled(true);
  EXPECT_EQ(enabled, duel);
  cell->Mark();
  EXPECT_TRUE(cell->isMarked);
  EXPECT_EQ(duel->ShovelCount(), shovels - 1);
  // The scale was already tipped to this side while the duel was off. Back at Balance, the same
  // Set(3, 0) is a change of side again and can raise the flag.
  duel->GameLibra->prevPos = Libra::pos::Balance;
  duel->GameLibra->Set(3, 0);
  EXPECT_TRUE(duel->hintsLibraHP);
}

TEST_F(DuelContextTest, ADuelSwitchedOffIsReachedByNothingAndOnAgainIsReachedAgain) {
  {
    SCOPED_TRACE("beach");
    GameController2* duel = Duel<Beach>("Dice");
    ASSERT_TRUE(Marking({duel}));
    SwitchedOffAndOnAgain<Beach>(duel, player(), GameController2::instance);
    // Ends the beach controller before the sea part begins; its board and scale were created as
    // objects of their own beside it.
    Object::Destroy(duel->gameObject());
  }
  {
    SCOPED_TRACE("sea");
    GameController3* duel = Duel<Sea>("Dice3");
    ASSERT_TRUE(Marking({duel}));
    SwitchedOffAndOnAgain<Sea>(duel, player(), GameController3::instance);
  }
}

}  // namespace
