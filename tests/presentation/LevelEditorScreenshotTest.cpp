// The level editor drawn in a real window (a virtual display in the suite), after a level has
// been opened and edited by taps: its frame shows the sand cells with a switched-off one among
// them, the anchored pieces and stones, and the parchment panels of its controls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/GameSetup.h"
#include "game/editor/LevelEditorControls.h"
#include "game/editor/LevelEditorScene.h"
#include "game/scenes/SceneLoader.h"
#include "presentation/GameView.h"
#include "tests/presentation/WindowTest.h"

namespace {

using testing_support::HasDisplay;

struct Colour {
  const char* what;
  uint32_t rgb;
};

bool Near(const uint8_t* px, uint32_t rgb) {
  const int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
  return std::abs(px[0] - r) < 12 && std::abs(px[1] - g) < 12 && std::abs(px[2] - b) < 12;
}

int CountNear(const std::vector<uint8_t>& px, uint32_t rgb) {
  int n = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4) n += Near(&px[i], rgb);
  return n;
}

class LevelEditorScreenshotTest : public testing_support::WindowTest {};

TEST_F(LevelEditorScreenshotTest, TheEditedLevelShowsItsCellsPiecesStonesAndControls) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  InstallGame();
  Kelvo::SceneManagement::SceneLoaderBase::SetStartScene(kLevelEditorScene);
  player().Boot();
  ASSERT_TRUE(player().RunUntil(
      [] {
        return engine::GameObject::FindObjectOfType<LevelEditorControls>() &&
               !Kelvo::SceneLoader::IsLoadingLevel();
      },
      10));
  player().RunFor(0.5f);
  // Beach level 1: three rows of four cells, 1.2 units apart, the first 1.8 units left of the
  // middle and 1.2 above it.
  for (const char* tap : {"Open", "Holes", "Node 0,3", "Pieces", "Node 1,1", "Erase", "Node 2,1",
                          "Pieces", "Node 1,1", "Stones", "Node 0,0"}) {
    ASSERT_TRUE(player().TapObject(tap)) << tap;
    player().Step();
  }
  player().RunFor(0.5f);

  const engine::Texture2D picture = Shot(view, data_.path() / "editor.png");
  ASSERT_EQ(picture.width(), 1280);
  ASSERT_EQ(picture.height(), 720);
  const auto& px = picture.pixels();
  // 72 pixels a world unit: 720 rows show 10 units.
  auto cellCentre = [&](int row, int column) {
    const int x = 640 + static_cast<int>((-1.8f + 1.2f * column) * 72);
    const int y = 360 - static_cast<int>((1.2f - 1.2f * row) * 72);
    return &px[(static_cast<size_t>(y) * 1280 + x) * 4];
  };
  const uint32_t sand = 0xF4D58D;
  EXPECT_TRUE(Near(cellCentre(1, 3), sand)) << "an empty cell shows its sand";
  EXPECT_FALSE(Near(cellCentre(0, 3), sand)) << "a switched-off cell shows no sand";
  for (const Colour& c : {Colour{"parchment panels", 0xFFF4D6}, Colour{"sand cells", sand},
                          Colour{"stone grey", 0x9AA3AD}, Colour{"sword hilt gold", 0xFFC83D}}) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(CountNear(px, c.rgb), 300);
  }
}

}  // namespace
