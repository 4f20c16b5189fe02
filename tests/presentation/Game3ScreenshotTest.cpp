// The sea duel drawn in a real window (a virtual display in the suite): its frame is written as
// a PNG in which the boxes' wood, the pirate's purple and the host's pink show over the sea.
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

class Game3ScreenshotTest : public testing_support::WindowTest {};

TEST_F(Game3ScreenshotTest, TheSeaDuelShowsItsBoxesShipsAndFiguresOverTheSea) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  ASSERT_TRUE(testing_support::EnterScene(player(), Scenes::Game3, 1, 3));
  player().RunFor(3);

  const engine::Texture2D picture = Shot(view, data_.path() / "sea.png");
  ASSERT_EQ(picture.width(), 1280);
  ASSERT_EQ(picture.height(), 720);
  // The sea and the buttons alone hold none of these colours in such numbers: the boxes' wood,
  // the pirate's purple (sail, bar, pan, portrait) and the host's pink body.
  struct Colour {
    const char* what;
    uint32_t rgb;
    int atLeast;
  };
  for (const Colour& c :
       {Colour{"box wood", 0xB5793B, 3000}, Colour{"pirate purple", 0x8E5BD3, 2000},
        Colour{"host pink", 0xF2A7B5, 2000}}) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(CountNear(picture.pixels(), c.rgb), c.atLeast);
  }
}

}  // namespace
