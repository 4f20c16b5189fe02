// The sea duel as the draw list sees it, without a window: the sea behind everything, then the
// boxes, both ships, the figures, the scale and the bars, all inside the screen and clear of the
// buttons the child taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/DrawList.h"
#include "tests/presentation/DrawnSceneTest.h"

namespace {

using Kelvo::Scenes;
using presentation::DrawItem;

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class Game3DrawingTest : public testing_support::DrawnSceneTest {
 protected:
  // The sea duel of `level` after `seconds`, its draw list built for the player's screen.
  void Open(int level, double seconds) {
    DrawnSceneTest::Open(Scenes::Game3, level, 3);
    if (HasFatalFailure()) return;
    player().RunFor(seconds);
    list_->Build();
  }
  engine::Rect Screen() {
    return {0, 0, static_cast<float>(player().screen().width),
            static_cast<float>(player().screen().height)};
  }
};

TEST_F(Game3DrawingTest, EveryPartOfTheSeaDuelIsDrawnOnScreenOverTheSea) {
  Open(1, 8);
  const int back = Place("Background");
  ASSERT_EQ(back, 0) << "the sea is drawn first";
  EXPECT_EQ(At(back).picture->name, "sea_back_1");
  const int go = Place("Go");
  ASSERT_GT(go, back);
  EXPECT_EQ(At(go).picture->name, "btn_Go");

  int boxes = 0;
  for (const DrawItem& item : list_->items()) {
    EXPECT_NE(item.kind, DrawItem::Kind::Placeholder) << "no picture for " << item.text;
    if (!item.picture || item.picture->name != "sea_box") continue;
    ++boxes;
    EXPECT_TRUE(Inside(item.rect, Screen())) << "a box at " << item.rect.x << ", " << item.rect.y;
  }
  EXPECT_EQ(boxes, 12) << "the first sea level's four by three boxes";

  for (const char* name : {"CannonRuvo", "CannonPirate", "Ruvo", "Pirate3", "PiratePortrait",
                           "Pumble", "Libra", "RuvoBar", "PirateBar"}) {
    SCOPED_TRACE(name);
    const int place = Place(name);
    ASSERT_GT(place, back);
    EXPECT_LT(place, go) << "under the buttons";
    EXPECT_EQ(At(place).kind, DrawItem::Kind::Picture);
    EXPECT_TRUE(At(place).picture->exists()) << At(place).picture->name;
    EXPECT_TRUE(Inside(At(place).rect, Screen()));
  }
  EXPECT_TRUE(Inside(At(go).rect, Screen()));
  EXPECT_TRUE(Inside(At(Place("DigOnceMore")).rect, Screen()));
}

TEST_F(Game3DrawingTest, NoFigureHidesBehindAButtonOrAnotherFigure) {
  Open(1, 8);
  // Each digger stands on its own ship's deck; every other pair keeps apart.
  const std::vector<std::string> figures{"CannonRuvo", "CannonPirate",   "Ruvo",
                                         "Pirate3",    "PiratePortrait", "Pumble",
                                         "Libra",      "RuvoBar",        "PirateBar"};
  const auto onDeck = [](const std::string& a, const std::string& b) {
    return (a == "CannonRuvo" && b == "Ruvo") || (a == "CannonPirate" && b == "Pirate3");
  };
  for (size_t i = 0; i < figures.size(); ++i) {
    const engine::Rect rect = At(Place(figures[i])).rect;
    for (const char* button : {"Go", "DigOnceMore"})
      EXPECT_FALSE(Overlap(rect, At(Place(button)).rect)) << figures[i] << " under " << button;
    for (size_t j = i + 1; j < figures.size(); ++j)
      if (!onDeck(figures[i], figures[j])) {
        EXPECT_FALSE(Overlap(rect, At(Place(figures[j])).rect))
            << figures[i] << " on " << figures[j];
      }
  }
}

}  // namespace
