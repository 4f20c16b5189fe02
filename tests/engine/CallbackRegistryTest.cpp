// The ordered list behind each frame callback: walkable while its callbacks add and remove.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/CallbackRegistry.h"

namespace {

using engine::CallbackRegistry;
using engine::Component;

// The list never looks through its pointers, so stand-ins do.
std::array<char, 8> storage;
Component* Item(int i) { return reinterpret_cast<Component*>(&storage[i]); }
// Only the middle part varies, so entries sort by i.
CallbackRegistry::Key KeyFor(int i) { return {1, static_cast<uint64_t>(i), 0}; }

std::vector<Component*> Walk(CallbackRegistry& list, Component* actOn = nullptr,
                             void (*act)(CallbackRegistry&) = nullptr) {
  std::vector<Component*> reached;
  CallbackRegistry::Entry e;
  list.BeginWalk();
  while (list.Next(e)) {
    // Recorded before the action runs, so the list of reached items does not depend on what the
    // action changes.
    reached.push_back(e.component);
    if (act && e.component == actOn) act(list);
  }
  list.EndWalk();
  return reached;
}

TEST(CallbackRegistryTest, AWalkReachesWhatIsAddedAheadAndNotWhatIsAddedBehindOrRemoved) {
  CallbackRegistry list;
  for (int i : {1, 3, 5}) list.Add(KeyFor(i), Item(i));
  // The cursor stands at 3: 0 and 2 land behind it and are missed, 4 and 6 land ahead, and 5 goes
  // before its turn.
  auto reached = Walk(list, Item(3), [](CallbackRegistry& l) {
    l.Add(KeyFor(0), Item(0));
    l.Add(KeyFor(2), Item(2));
    l.Add(KeyFor(4), Item(4));
    l.Remove(KeyFor(5));
    l.Add(KeyFor(6), Item(6));
  });
  EXPECT_EQ(reached, (std::vector<Component*>{Item(1), Item(3), Item(4), Item(6)}));
  // Three entries, four added, one removed.
  EXPECT_EQ(list.size(), 6u);
  reached = Walk(list);
  EXPECT_EQ(reached,
            (std::vector<Component*>{Item(0), Item(1), Item(2), Item(3), Item(4), Item(6)}));
}

TEST(CallbackRegistryTest, OrderHoldsThroughRemovalsAndReturns) {
  CallbackRegistry list;
  for (int i = 0; i < 7; ++i) list.Add(KeyFor(i), Item(i));
  for (int i : {0, 2, 3, 4, 5}) list.Remove(KeyFor(i));
  list.Add(KeyFor(3), Item(3));
  list.Add(KeyFor(0), Item(0));
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(Walk(list), (std::vector<Component*>{Item(0), Item(1), Item(3), Item(6)}));
}

}  // namespace
