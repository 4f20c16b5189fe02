// The story scenes and the critters drawn in a real window (a virtual display in the suite):
// each frame is a picture of many colours in which the scene's own figures show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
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

int DistinctColours(const std::vector<uint8_t>& px) {
  std::set<uint32_t> seen;
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    seen.insert(uint32_t{px[i]} << 16 | uint32_t{px[i + 1]} << 8 | px[i + 2]);
  return static_cast<int>(seen.size());
}

struct StoryShot {
  const char* name;
  Scenes scene;
  int level;
  int typeGame;
  float seconds;
  uint32_t figure;  // a colour that only the scene's figures hold in such numbers
  int atLeast;
};

class StoryScreenshotTest : public testing_support::WindowTest,
                            public testing::WithParamInterface<StoryShot> {};

TEST_P(StoryScreenshotTest, TheSceneIsDrawnWithItsFigures) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  const StoryShot& shot = GetParam();
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  ASSERT_TRUE(testing_support::EnterScene(player(), shot.scene, shot.level, shot.typeGame));
  player().RunFor(shot.seconds);

  const engine::Texture2D picture = Shot(view, data_.path() / (std::string(shot.name) + ".png"));
  ASSERT_EQ(picture.width(), 1280);
  EXPECT_GT(DistinctColours(picture.pixels()), 40);
  EXPECT_GT(CountNear(picture.pixels(), shot.figure), shot.atLeast);
}

// The wood of the host's boat in the sea story; the swamp raccoon's purple; the crabs'
// red on a beach level that lists them.
INSTANTIATE_TEST_SUITE_P(
    Scenes, StoryScreenshotTest,
    testing::Values(StoryShot{"CutScene_2", Scenes::CutScene_2, 1, 3, 6, 0xB5793B, 300},
                    StoryShot{"PirateSwamp", Scenes::PirateSwamp, 1, 2, 2, 0x8E5BD3, 100},
                    StoryShot{"Critters", Scenes::Game2, 20, 2, 3, 0xF0643C, 300}),
    [](const testing::TestParamInfo<StoryShot>& info) { return std::string(info.param.name); });

}  // namespace
