// The sea duel drawn in a real window (a virtual display in the suite): its frame is written as
// a PNG in which the boxes' wood, the pirate's purple and the host's pink show over the sea.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/Texture2D.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/scenes/SceneLoader.h"
#include "presentation/GameView.h"
#include "tests/support/PlayerTest.h"

namespace {

using Kelvo::SceneLoader;
using Kelvo::Scenes;

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

bool InScene(Scenes scene) {
  return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene;
}

// Pixels within a few steps of `rgb` in each channel.
int CountNear(const std::vector<uint8_t>& px, uint32_t rgb) {
  const int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
  int n = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    n += std::abs(px[i] - r) < 12 && std::abs(px[i + 1] - g) < 12 && std::abs(px[i + 2] - b) < 12;
  return n;
}

class Game3ScreenshotTest : public testing_support::PlayerTest {
 protected:
  Game3ScreenshotTest() {
    // As in the beach duel's screenshot: the display stays open until the process ends, so the
    // GL driver's block is still referenced at the leak check.
    static const bool displayKept = HasDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)displayKept;
  }
};

TEST_F(Game3ScreenshotTest, TheSeaDuelShowsItsBoxesShipsAndFiguresOverTheSea) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  InstallGame();
  player().Boot();
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::MainMenu); }, 30));
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 1);
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::TypeGame, 3);
  SceneLoader::SwitchToScene(Scenes::Game3);
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::Game3); }, 10));
  player().RunFor(3);

  const auto shot = data_.path() / "sea.png";
  view.RequestScreenshot(shot.string());
  view.DrawFrame();
  std::ifstream in(shot, std::ios::binary);
  ASSERT_TRUE(in) << "no screenshot written";
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  engine::Texture2D picture(1, 1);
  ASSERT_TRUE(picture.LoadImage(bytes));
  ASSERT_EQ(picture.width(), 1280);
  ASSERT_EQ(picture.height(), 720);
  // The sea and the buttons alone hold none of these colours in such numbers: the boxes' wood,
  // the pirate's purple (sail, bar, pan, portrait) and the host's pink body.
  struct Colour {
    const char* what;
    uint32_t rgb;
    int atLeast;
  };
  for (const Colour& c : {Colour{"box wood", 0xB5793B, 3000}, Colour{"pirate purple", 0x8E5BD3, 2000},
                          Colour{"host pink", 0xF2A7B5, 2000}}) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(CountNear(picture.pixels(), c.rgb), c.atLeast);
  }
}

}  // namespace
