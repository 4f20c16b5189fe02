// Places handed out by the object arena never overlap, keep what is written in them while other
// places are freed and reused, and work for sizes past the packed ones.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/ObjectArena.h"

namespace {

struct Place {
  unsigned char* at;
  std::size_t size;
  unsigned char mark;
};

void Fill(const Place& p) { std::memset(p.at, p.mark, p.size); }

bool Intact(const Place& p) {
  for (std::size_t i = 0; i < p.size; ++i)
    if (p.at[i] != p.mark) return false;
  return true;
}

TEST(ObjectArenaTest, PlacesKeepTheirContentsWhileOthersAreFreedAndReused) {
  const std::size_t sizes[] = {1, 16, 17, 96, 176, 1024, 1025, 4096};
  std::vector<Place> places;
  unsigned char mark = 1;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size : sizes) {
      for (int i = 0; i < 300; ++i) {
        Place p{static_cast<unsigned char*>(engine::ObjectArena::Allocate(size)), size, mark++};
        ASSERT_NE(p.at, nullptr);
        Fill(p);
        places.push_back(p);
      }
    }
    // Every other place goes back; the next round's places may take them.
    std::vector<Place> kept;
    for (std::size_t i = 0; i < places.size(); ++i) {
      ASSERT_TRUE(Intact(places[i])) << "a place of " << places[i].size << " bytes was overwritten";
      if (i % 2) engine::ObjectArena::Free(places[i].at, places[i].size);
      else kept.push_back(places[i]);
    }
    places = kept;
  }
  for (const Place& p : places) {
    EXPECT_TRUE(Intact(p));
    engine::ObjectArena::Free(p.at, p.size);
  }
}

}  // namespace
