// The dig mode drawn in a real window (a virtual display in the suite): its frame is written as
// a PNG in which the moving board's planks, the sand cells, the counters' plate and the host's
// pink show over the beach.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/Texture2D.h"
#include "presentation/GameView.h"
#include "tests/presentation/SceneEntry.h"
#include "tests/presentation/WindowTest.h"

namespace {

using Kelvo::Scenes;
using testing_support::CountNear;
using testing_support::HasDisplay;

class GameScreenshotTest : public testing_support::WindowTest {};

TEST_F(GameScreenshotTest, TheDigModeShowsItsBoardCountersAndMovingBoardOnTheBeach) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  // The largest level, whose moving board lies over the upper rows at first.
  ASSERT_TRUE(testing_support::EnterScene(player(), Scenes::Game, 30, 0));
  player().RunFor(3);

  const engine::Texture2D picture = Shot(view, data_.path() / "dig.png");
  ASSERT_EQ(picture.width(), 1280);
  ASSERT_EQ(picture.height(), 720);
  // The beach alone holds none of these in such numbers: the board's light planks, the
  // counters' wooden plate and the host's pink body.
  struct Colour {
    const char* what;
    uint32_t rgb;
    int atLeast;
  };
  for (const Colour& c :
       {Colour{"board planks", 0xD9A05B, 8000}, Colour{"counters' plate", 0xB5793B, 8000},
        Colour{"host pink", 0xF2A7B5, 2000}}) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(CountNear(picture.pixels(), c.rgb), c.atLeast);
  }
}

}  // namespace
