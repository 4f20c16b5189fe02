// The weighted die: the high/low thresholds by level and lead, the odds they give over many
// seeded throws, and the pirate's mirrored die capped at 4.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/dice/Dice.h"
#include "game/dice/Dice3.h"
#include "game/dice/DieTemplate.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

namespace {

using Kelvo::BufferConsts;
using Kelvo::BufferManager;

// Checks the die's rule first as a pure function and then through thousands of real casts.
// IsHighThrow compares a number r from 0 to 100 with a limit picked by thrower, level and lead,
// and the expected shares follow from the same limits. The fixture builds a die whose icons stay
// put, so a throw's value can be read by counting the visible icons. Faces have to be hidden again
// after each count, or the next one would include them.
struct Threshold {
  const char* label;
  bool ruvo;
  int level;
  float lead;
  int lastLow;  // the highest r still low
};

TEST(DiceRuleTest, HighThrowThresholds) {
  // The lead is how far the thrower is behind, and 2 is the first value that lowers the limit from
  // 55 to 35. The hero's limit stays at 10 up to level 3, whatever the lead, while the pirate has
  // no such easy levels, as level 1 shows.
  const Threshold cases[] = {
      {"hero in level 2 whatever the lead", true, 2, -5, 10},
      {"hero in level 3", true, 3, 0, 10},
      {"missing level counts as 0", true, 0, 0, 10},
      {"hero in level 5 two behind", true, 5, 2, 35},
      {"hero in level 4 barely under two behind", true, 4, 1.99f, 55},
      {"pirate one behind", false, 1, 1, 55},
      {"pirate two behind in level 1", false, 1, 2, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_FALSE(Dice::IsHighThrow(c.ruvo, c.level, c.lead, 0));
    EXPECT_FALSE(Dice::IsHighThrow(c.ruvo, c.level, c.lead, c.lastLow));
    EXPECT_TRUE(Dice::IsHighThrow(c.ruvo, c.level, c.lead, c.lastLow + 1));
    EXPECT_TRUE(Dice3::IsHighThrow(c.ruvo, c.level, c.lead, 100));
  }
}

class DiceThrowTest : public testing_support::PlayerTest {
 protected:
  // Icons that stay where the face shows them.
  struct StillIcon : engine::Component {};
  // The scenes' die, with every face hidden.
  template <typename D>
  D* MakeDie(float ruvo, float pirate) {
    // The die asks the turn for both scores, hero's first, when it works out the lead.
    FakeDuelTurn* turn = FakeDuelTurn::Running();
    turn->getMass = [ruvo, pirate] { return std::pair{ruvo, pirate}; };
    D* die = BuildDie<D, StillIcon>(*engine::GameObject::Create("Dice"));
    die->Context = turn->context;
    die->RuvoIcon = "ruvo";
    die->PirateIcon = "pirate";
    return die;
  }
  // The icons the face on show holds; hides it again.
  template <typename D>
  static int Face(D* die) {
    // Counted before the faces are hidden, because a hidden parent makes its icons inactive in the
    // hierarchy.
    int shown = 0;
    for (auto& icon : die->Icons) shown += icon->gameObject()->activeInHierarchy();
    engine::Transform* faces = die->transform();
    for (int i = 0; i < faces->childCount(); ++i)
      faces->GetChild(i)->gameObject()->SetActive(false);
    return shown;
  }
};

// The share is the number of high r values out of 101. A limit of 10 leaves 11 to 100, which is 90
// values; 35 leaves 65 and 55 leaves 45.
struct Odds {
  const char* label;
  uint32_t seed;
  bool ruvo;
  int level;  // 0: none stored
  float ruvoScore, pirateScore;
  double high;  // expected share of throws of 4 or more
};

TEST_F(DiceThrowTest, SeededThrowsFollowTheWeightedOdds) {
  constexpr int kThrows = 3000;
  // Over 3000 throws the standard deviation of a share is at most about 0.009, so 0.03 leaves room
  // for more than three of them.
  constexpr double kTolerance = 0.03;
  const Odds cases[] = {
      {"hero in level 2", 1, true, 2, 5, 0, 90.0 / 101},
      {"hero with no level stored", 2, true, 0, 0, 0, 90.0 / 101},
      {"hero in level 5 two behind", 3, true, 5, 2, 4, 65.0 / 101},
      {"hero in level 5 level", 4, true, 5, 3, 3, 45.0 / 101},
      {"pirate one behind", 5, false, 2, 4, 3, 45.0 / 101},
      {"pirate three behind", 6, false, 7, 6, 3, 65.0 / 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StartPlayer({.seed = c.seed});
    // Level 0 in the table means no variable at all, so it is removed and not stored as 0.
    if (c.level)
      BufferManager::SetVar(BufferConsts::Vars::CurrentLevel, c.level);
    else
      BufferManager::RemoveVar(BufferConsts::Vars::CurrentLevel);
    auto* die = MakeDie<Dice>(c.ruvoScore, c.pirateScore);
    int high = 0, counts[7] = {};
    // No time runs inside this loop, so one die can be cast 3000 times without reaching the end of
    // its lifetime.
    for (int i = 0; i < kThrows; ++i) {
      die->Cast(c.ruvo);
      const int n = Face(die);
      ASSERT_GE(n, 1);
      // The range is asserted before n is used as an index into counts.
      ASSERT_LE(n, c.ruvo ? 6 : 4);
      ++counts[n];
      if (n >= 4) ++high;
    }
    EXPECT_NEAR(static_cast<double>(high) / kThrows, c.high, kTolerance);
    // Within high and within low every value is equally likely.
    for (int n = 1; n <= 3; ++n) {
      // With 90 high values the low share is 11 / 101, so 1, 2 and 3 each come up in about 3.6% of
      // throws.
      EXPECT_NEAR(counts[n] / double(kThrows), (1 - c.high) / 3, kTolerance);
    }
    // The pirate's only high value is 4, so the share checked above already covers it.
    if (c.ruvo) {
      for (int n = 4; n <= 6; ++n) EXPECT_NEAR(counts[n] / double(kThrows), c.high / 3, kTolerance);
    }
    EXPECT_EQ(Dice::IsRuvoDig, c.ruvo);
    EXPECT_EQ(die->Icons[0]->sprite, c.ruvo ? "ruvo" : "pirate");
  }
}

TEST_F(DiceThrowTest, PirateDieIsMirroredAtPositiveX) {
  StartPlayer({.seed = 7});
  auto* die = MakeDie<Dice3>(4, 3);
  die->transform()->set_position({-3, 1, 0});
  die->Cast(false);
  EXPECT_EQ(die->transform()->localScale, engine::Vector3(-1, 1, 1));
  EXPECT_EQ(die->transform()->position(), engine::Vector3(3, 1, 0));
}

TEST_F(DiceThrowTest, DieRemovesItselfAfterItsLifetime) {
  StartPlayer({.seed = 8});
  // The Ref turns empty when the die is destroyed, which makes it usable after the removal where a
  // plain pointer would dangle.
  engine::Ref<Dice> die = MakeDie<Dice>(0, 0);
  die->Cast(true);
  player().RunFor(Dice::kLifetime - 0.1f);
  EXPECT_TRUE(die);
  player().RunFor(0.2f);
  EXPECT_FALSE(die);
}

}  // namespace
