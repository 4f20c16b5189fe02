// The broad phase finds exactly the overlapping pairs a test of every pair finds, over boards,
// heaps, points, huge boxes and boxes without finite bounds, with few and many seekers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhase.h"

using engine::BroadPhase;

namespace {

using Entry = BroadPhase::Entry;
using Pairs = std::vector<std::pair<int, int>>;

// Checks BroadPhase::FindPairs against hand-written cases and against EveryPair, a plain double
// loop that serves as the reference. A pair is reported when at least one side seeks and the boxes
// overlap or either has bounds that are not finite. Random scenes come from fixed seeds, and the
// trace names the seed of a failing one. Results are sorted before comparing, so the order
// FindPairs reports in does not matter.
bool Finite(const Entry& e) {
  return std::isfinite(e.minX) && std::isfinite(e.minY) && std::isfinite(e.maxX) &&
         std::isfinite(e.maxY);
}

// Bounds that are not finite cannot be placed, so they count as meeting everything.
Pairs EveryPair(const std::vector<Entry>& entries) {
  Pairs found;
  // Walking j from i + 1 gives each pair once, smaller index first, and already in sorted order.
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    for (int j = i + 1; j < static_cast<int>(entries.size()); ++j) {
      const Entry& a = entries[i];
      const Entry& b = entries[j];
      // Inclusive comparisons make touching edges an overlap. A NaN bound makes its comparison
      // false, which is why the next condition tests for finite bounds separately.
      const bool overlap =
          a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
      if ((a.seeks || b.seeks) && (overlap || !Finite(a) || !Finite(b))) found.emplace_back(i, j);
    }
  return found;
}

Pairs Sorted(Pairs pairs) {
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

Entry Box(float x, float y, float w, float h, bool seeks) { return {x, y, x + w, y + h, seeks}; }

TEST(BroadPhaseTest, NamedCases) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* label;
    std::vector<Entry> entries;
    Pairs pairs;
  };
  // In the last case only entry 1 seeks, so 0 and 3 are not paired although their boxes overlap.
  // Pairs are written smaller index first and in sorted order.
  const Case cases[] = {
      {"touching edges count", {Box(0, 0, 1, 1, true), Box(1, 0, 1, 1, false)}, {{0, 1}}},
      {"touching corners count", {Box(0, 0, 1, 1, false), Box(1, 1, 1, 1, true)}, {{0, 1}}},
      {"a gap does not", {Box(0, 0, 1, 1, true), Box(1.01f, 0, 1, 1, false)}, {}},
      {"nothing seeks", {Box(0, 0, 1, 1, false), Box(0, 0, 1, 1, false)}, {}},
      {"two seekers meet once", {Box(0, 0, 1, 1, true), Box(0.5f, 0.5f, 1, 1, true)}, {{0, 1}}},
      {"a point inside a box", {Box(0, 0, 4, 4, false), Box(2, 2, 0, 0, true)}, {{0, 1}}},
      {"bounds that are not finite meet everything",
       {Box(0, 0, 1, 1, false),
        {nan, 0, 1, 1, true},
        Box(50, 50, 1, 1, false),
        {-inf, -inf, inf, inf, false}},
       {{0, 1}, {1, 2}, {1, 3}}},
  };
  BroadPhase broad;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Sorted(broad.FindPairs(c.entries)), c.pairs);
  }
}

TEST(BroadPhaseTest, FindsWhatATestOfEveryPairFinds) {
  struct Case {
    const char* label;
    int count;
    double seekShare;
    float spread;  // positions fall on a 0.5 lattice within it, so edges often touch
    float minSize, maxSize;
    double hugeShare;
    double strayShare;
  };
  const Case cases[] = {
      {"a board and one digger", 80, 0.02, 10, 1, 1, 0, 0},
      {"a board and many diggers", 80, 0.3, 10, 0.5, 1, 0, 0},
      {"everything seeks", 60, 1, 8, 0.5, 2, 0, 0},
      {"a heap on one spot", 50, 0.5, 0.5, 0.5, 3, 0, 0},
      {"points", 60, 0.5, 4, 0, 0, 0, 0},
      {"huge boxes among small ones", 70, 0.4, 20, 0.5, 1, 0.1, 0},
      {"some bounds not finite", 40, 0.4, 6, 0.5, 1, 0, 0.1},
      {"a single entry", 1, 1, 1, 1, 1, 0, 0},
  };
  // One broad phase throughout: what a call leaves behind must not leak into the next.
  BroadPhase broad;
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(std::string(c.label) + ", seed " + std::to_string(seed));
      std::mt19937 random(seed);
      std::uniform_real_distribution<float> unit(0, 1);
      // Spread 10 gives steps from -20 to 20, so positions from -10 to 10; spread 0.5 leaves just
      // -0.5, 0 and 0.5.
      const int steps = std::max(1, static_cast<int>(c.spread * 2));
      std::uniform_int_distribution<int> lattice(-steps, steps);
      std::vector<Entry> entries;
      for (int i = 0; i < c.count; ++i) {
        const float x = lattice(random) * 0.5f, y = lattice(random) * 0.5f;
        const bool huge = unit(random) < c.hugeShare;
        // Sizes are rounded to halves: 0.7 becomes 0.5 and 0.8 becomes 1. Halves are exact in
        // float, so edges meet exactly rather than nearly.
        const float w =
            huge ? 40 : std::round((c.minSize + unit(random) * (c.maxSize - c.minSize)) * 2) / 2;
        const float h =
            huge ? 30 : std::round((c.minSize + unit(random) * (c.maxSize - c.minSize)) * 2) / 2;
        entries.push_back(Box(x, y, w, h, unit(random) < c.seekShare));
        // Only maxY is spoiled; a single bound that is not finite is enough for the entry to meet
        // everything.
        if (unit(random) < c.strayShare)
          entries.back().maxY = std::numeric_limits<float>::quiet_NaN();
      }
      // These are lists, not sets, so a pair reported twice fails as well.
      EXPECT_EQ(Sorted(broad.FindPairs(entries)), EveryPair(entries));
    }
  }
}

}  // namespace
