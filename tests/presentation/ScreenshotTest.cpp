// The game drawn in a real window (a virtual display in the suite): the beach duel's frame is
// written as a PNG with the scene's many colours in it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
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

class ScreenshotTest : public testing_support::PlayerTest {
 protected:
  ScreenshotTest() {
    // Mesa's GL driver is unloaded when SDL closes the display, and with it goes the only
    // pointer to a block the driver keeps for the process; the leak check would then report
    // that block. A reference of the test's own keeps the display open until the process ends.
    static const bool displayKept = HasDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)displayKept;
  }
};

TEST_F(ScreenshotTest, TheBeachDuelIsWrittenAsAPictureOfManyColours) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  EXPECT_EQ(player().screen().width, 1280);
  InstallGame();
  player().Boot();
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::MainMenu); }, 30));
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 1);
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::TypeGame, 2);
  SceneLoader::SwitchToScene(Scenes::Game2);
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::Game2); }, 10));
  player().RunFor(3);

  const auto shot = data_.path() / "duel.png";
  view.RequestScreenshot(shot.string());
  view.DrawFrame();
  std::ifstream in(shot, std::ios::binary);
  ASSERT_TRUE(in) << "no screenshot written";
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  engine::Texture2D picture(1, 1);
  ASSERT_TRUE(picture.LoadImage(bytes));
  EXPECT_EQ(picture.width(), 1280);
  EXPECT_EQ(picture.height(), 720);
  std::set<uint32_t> colours;
  const auto& px = picture.pixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    colours.insert(uint32_t(px[i] >> 3) << 10 | uint32_t(px[i + 1] >> 3) << 5 |
                   uint32_t(px[i + 2] >> 3));
  EXPECT_GT(colours.size(), 24u);
}

TEST_F(ScreenshotTest, TheScreenFollowsTheWindowsSize) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 640, 360));
  EXPECT_EQ(player().screen().width, 640);
  EXPECT_EQ(player().screen().height, 360);
  SDL_SetWindowSize(view.window().window(), 800, 600);
  // The display server answers in its own time; a few polls are enough.
  for (int poll = 0; poll < 200 && player().screen().width != 800; ++poll) {
    view.PollEvents(nullptr);
    SDL_Delay(10);
  }
  EXPECT_EQ(player().screen().width, 800);
  EXPECT_EQ(player().screen().height, 600);
}

}  // namespace
