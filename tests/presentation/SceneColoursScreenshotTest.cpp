// Scenes drawn in a real window (a virtual display in the suite): each frame is written as a PNG
// in which colours that the backdrop alone never holds in such numbers show its figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "presentation/GameView.h"
#include "tests/presentation/SceneEntry.h"
#include "tests/presentation/WindowTest.h"

namespace {

using Kelvo::Scenes;
using testing_support::CountNear;
using testing_support::HasDisplay;

struct Colour {
  const char* what;
  uint32_t rgb;
  int atLeast;
};

struct SceneShot {
  const char* name;
  Scenes scene;
  int level;
  int typeGame;
  std::vector<Colour> colours;
};

const SceneShot kShots[] = {
    // The boxes' wood, the pirate's purple (sail, bar, pan, portrait) and the host's pink.
    {"SeaDuel",
     Scenes::Game3,
     1,
     3,
     {{"box wood", 0xB5793B, 3000},
      {"pirate purple", 0x8E5BD3, 2000},
      {"host pink", 0xF2A7B5, 2000}}},
    // The largest dig level, whose moving board lies over the upper rows at first: its light
    // planks, the counters' wooden plate and the host's pink.
    {"DigMode",
     Scenes::Game,
     30,
     0,
     {{"board planks", 0xD9A05B, 8000},
      {"counters' plate", 0xB5793B, 8000},
      {"host pink", 0xF2A7B5, 2000}}},
};

class SceneColoursScreenshotTest : public testing_support::WindowTest,
                                   public testing::WithParamInterface<SceneShot> {};

TEST_P(SceneColoursScreenshotTest, TheSceneShowsItsFiguresColours) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  const SceneShot& shot = GetParam();
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  ASSERT_TRUE(testing_support::EnterScene(player(), shot.scene, shot.level, shot.typeGame));
  player().RunFor(3);

  const engine::Texture2D picture = Shot(view, data_.path() / (std::string(shot.name) + ".png"));
  ASSERT_EQ(picture.width(), 1280);
  ASSERT_EQ(picture.height(), 720);
  for (const Colour& c : shot.colours) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(CountNear(picture.pixels(), c.rgb), c.atLeast);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneColoursScreenshotTest, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<SceneShot>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
