// Shovel icons: each icon a face shows flies to its owner's bar and adds one shovel on landing,
// 0.55 s to 0.57 s after it appeared.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/dice/Dice.h"
#include "game/dice/Dice3.h"
#include "game/dice/DiceShovel.h"
#include "game/dice/DiceShovel3.h"
#include "game/dice/DieTemplate.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

namespace {

class DiceShovelTest : public testing_support::PlayerTest {
 protected:
  // Throws a die of icons `Icon` and returns how many it showed; shovels land in `ruvo`/`pirate`.
  template <typename D, typename Icon>
  int Throw(bool owner, int& ruvo, int& pirate) {
    FakeDuelTurn* turn = FakeDuelTurn::Running();
    turn->barPosition = [](bool isRuvo) { return engine::Vector3(isRuvo ? -5 : 5, 4); };
    turn->addShovelToBar = [&ruvo] { ++ruvo; };
    turn->addPirateShovel = [&pirate] { ++pirate; };
    D* die = BuildDie<D, Icon>(*engine::GameObject::Create("Dice"));
    die->Context = turn->context;
    die->Cast(owner);
    int shown = 0;
    for (auto& icon : die->Icons) shown += icon->gameObject()->activeInHierarchy();
    return shown;
  }
};

struct Landing {
  uint32_t seed;
  bool ruvo;
};

TEST_F(DiceShovelTest, EachLandedIconAddsOneShovelToItsOwner) {
  const Landing cases[] = {{11, true}, {12, false}, {13, true}, {14, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    StartPlayer({.seed = c.seed});
    for (int family = 0; family < 2; ++family) {
      int ruvo = 0, pirate = 0;
      const int shown = family == 0 ? Throw<Dice, DiceShovel>(c.ruvo, ruvo, pirate)
                                    : Throw<Dice3, DiceShovel3>(c.ruvo, ruvo, pirate);
      player().RunFor(0.54f);
      EXPECT_EQ(ruvo + pirate, 0);
      player().RunFor(0.05f);
      EXPECT_EQ(c.ruvo ? ruvo : pirate, shown);
      EXPECT_EQ(c.ruvo ? pirate : ruvo, 0);
    }
  }
}

}  // namespace
