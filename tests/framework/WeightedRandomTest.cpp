// Weighted random index: cumulative lookups, the search over them and the draw frequencies.
#include <gtest/gtest.h>

#include <vector>

#include "framework/utils/WeightedRandom.h"
#include "tests/support/PlayerTest.h"

using Kelvo::WeightedRandom;

namespace {

class WeightedRandomTest : public testing_support::PlayerTest {};

TEST_F(WeightedRandomTest, LookupsAreTheRunningShares) {
  // The weights add up to 8, so the running sums 1, 4 and 8 become 0.125, 0.5 and 1.
  const std::vector<float> lookups = WeightedRandom::CalcLookups({1, 3, 4});
  ASSERT_EQ(lookups.size(), 3u);
  EXPECT_FLOAT_EQ(lookups[0], 0.125f);
  EXPECT_FLOAT_EQ(lookups[1], 0.5f);
  EXPECT_FLOAT_EQ(lookups[2], 1.0f);
  EXPECT_TRUE(WeightedRandom::CalcLookups({}).empty());
}

TEST_F(WeightedRandomTest, SearchFindsTheFirstLookupNotBelowTheNeedle) {
  struct Case {
    float needle;
    std::vector<float> lookups;
    int index;
  };
  // A needle equal to a lookup belongs to that entry, and one beyond the last lookup, even if only
  // through rounding, gets the last index. An empty list gives 0.
  const Case cases[] = {
      {0.3f, {0.2f, 0.5f, 1.0f}, 1},
      {0.5f, {0.2f, 0.5f, 1.0f}, 1},
      {0.0f, {0.2f, 0.5f, 1.0f}, 0},
      {0.2f, {0.2f, 0.5f, 1.0f}, 0},
      {1.0f, {0.5f, 0.99999994f}, 1},
      {1.5f, {0.2f, 0.5f, 1.0f}, 2},
      {0.9f, {1.0f}, 0},
      {0.9f, {}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WeightedRandom::binary_search(c.needle, c.lookups), c.index) << c.needle;
}

TEST_F(WeightedRandomTest, DrawsFollowTheWeights) {
  // A fixed seed repeats the same draws in each run, so the tolerances cannot fail by chance.
  StartPlayer({.seed = 99});
  const std::vector<float> weights{1, 2, 0, 5};
  std::vector<int> counts(weights.size());
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) ++counts.at(WeightedRandom::RandomW(weights));
  // The expected counts are 5000, 10000, 0 and 25000, each nonzero one within 400.
  EXPECT_NEAR(counts[0], kDraws * 1 / 8, kDraws * 0.01);
  EXPECT_NEAR(counts[1], kDraws * 2 / 8, kDraws * 0.01);
  // A zero weight repeats the lookup before it, 0.375, and the search stops at the earlier entry.
  EXPECT_EQ(counts[2], 0);
  EXPECT_NEAR(counts[3], kDraws * 5 / 8, kDraws * 0.01);
  EXPECT_EQ(WeightedRandom::RandomW({}), -1);
  EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({}), -1);
}

}  // namespace
