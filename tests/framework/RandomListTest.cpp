// The shuffled rotation: one item per call, every item once per cycle, reshuffled only when the
// size has moved by more than one since the last shuffle.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/utils/RandomList.h"
#include "tests/support/PlayerTest.h"

using Kelvo::Utility::RandomList;

namespace {

class RandomListTest : public testing_support::PlayerTest {
 protected:
  RandomListTest() { StartPlayer({.seed = 21}); }

  static std::vector<int> Cycle(RandomList<int>& list, size_t calls) {
    std::vector<int> items;
    for (size_t i = 0; i < calls; ++i) items.push_back(list.Get());
    return items;
  }
};

TEST_F(RandomListTest, EachCycleHandsOutEveryItemOnceStartingAtPositionOne) {
  RandomList<int> list(std::vector<int>{1, 2, 3, 4, 5});
  EXPECT_EQ(list.last_shuffled, -3);
  const std::vector<int> first = Cycle(list, 5);
  EXPECT_EQ(list.last_shuffled, 5);
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 5u);
  // The shuffled order is the list's own order, read from position 1 round to position 0.
  EXPECT_EQ(first, (std::vector<int>{list[1], list[2], list[3], list[4], list[0]}));
  EXPECT_EQ(list.index(), 0);
  EXPECT_EQ(Cycle(list, 5), first);
}

TEST_F(RandomListTest, OneMoreItemKeepsTheOrderTwoMoreReshuffle) {
  RandomList<int> list(std::vector<int>{1, 2, 3, 4, 5});
  Cycle(list, 5);
  const std::vector<int> order(list.begin(), list.end());
  list.push_back(6);
  list.Get();
  EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 5), order);
  EXPECT_EQ(list.last_shuffled, 5);

  list.push_back(7);
  list.Get();
  EXPECT_EQ(list.last_shuffled, 7);
  EXPECT_EQ(list.index(), 1);
}

TEST_F(RandomListTest, ForceShuffleMakesTheNextGetShuffle) {
  RandomList<int> list(std::vector<int>{1, 2, 3});
  list.Get();
  list.ForceShuffle();
  EXPECT_EQ(list.last_shuffled, -3);
  list.Get();
  EXPECT_EQ(list.last_shuffled, 3);
  EXPECT_EQ(list.index(), 1);  // the rotation started over instead of going on to position 2
}

TEST_F(RandomListTest, EdgeSizes) {
  RandomList<int> empty;
  EXPECT_EQ(empty.Get(), 0);
  RandomList<int> one(std::vector<int>{9});
  EXPECT_EQ(Cycle(one, 3), (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(one.index(), 0);
}

}  // namespace
