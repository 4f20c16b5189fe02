// The game drawn in a real window (a virtual display in the suite): the beach duel's frame is
// written as a PNG with the scene's many colours in it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/render/Texture2D.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/scenes/SceneLoader.h"
#include "presentation/GameView.h"
#include "tests/presentation/SceneEntry.h"
#include "tests/presentation/WindowTest.h"

namespace {

using Kelvo::Scenes;

using testing_support::HasDisplay;
using testing_support::InScene;

struct Rgb {
  int r, g, b;
};

// The pixel at (x, y), counted from the top-left corner.
Rgb At(const engine::Texture2D& picture, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * picture.width() + x) * 4;
  const auto& px = picture.pixels();
  if (i + 3 >= px.size()) return {-1, -1, -1};
  return {px[i], px[i + 1], px[i + 2]};
}

int Brightness(Rgb c) { return c.r + c.g + c.b; }

bool Near(Rgb a, Rgb b, int tolerance = 24) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The light field of the panels' pictures.
constexpr Rgb kCream{0xFF, 0xF4, 0xDC};

class ScreenshotTest : public testing_support::WindowTest {};

TEST_F(ScreenshotTest, TheBeachDuelIsWrittenAsAPictureOfManyColours) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  EXPECT_EQ(player().screen().width, 1280);
  ASSERT_TRUE(testing_support::EnterScene(player(), Scenes::Game2, 1, 2));
  player().RunFor(3);

  const engine::Texture2D picture = Shot(view, data_.path() / "duel.png");
  EXPECT_EQ(picture.width(), 1280);
  EXPECT_EQ(picture.height(), 720);
  std::set<uint32_t> colours;
  const auto& px = picture.pixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    colours.insert(uint32_t(px[i] >> 3) << 10 | uint32_t(px[i + 1] >> 3) << 5 |
                   uint32_t(px[i + 2] >> 3));
  EXPECT_GT(colours.size(), 24u);
}

// The canvas is 800 x 600 units expanded to the 1280 x 720 window: 1.2 pixels a unit, the
// panels centred.
TEST_F(ScreenshotTest, TheSettingsPanelAndTheQuitBoxAreDrawnOverTheDimmedMenu) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  InstallGame();
  player().Boot();
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::MainMenu); }, 30));
  player().RunFor(1);
  const engine::Texture2D menu = Shot(view, data_.path() / "menu.png");
  const Rgb corner = At(menu, 60, 660);

  ASSERT_TRUE(player().TapObject("Settings"));
  player().RunFor(0.5f);
  const engine::Texture2D settings = Shot(view, data_.path() / "settings.png");
  EXPECT_LT(Brightness(At(settings, 60, 660)), Brightness(corner) - 30);
  // Between the sound toggles and the flags.
  EXPECT_TRUE(Near(At(settings, 640, 410), kCream));
  ASSERT_TRUE(player().TapObject("Close"));
  player().RunFor(0.5f);

  player().PressKey(engine::KeyCode::Escape);
  player().RunFor(0.5f);
  const engine::Texture2D quit = Shot(view, data_.path() / "quit.png");
  EXPECT_LT(Brightness(At(quit, 60, 660)), Brightness(corner) - 30);
  // The box's field left of its message, and its two buttons beside their icons: green "Yes",
  // red "No".
  EXPECT_TRUE(Near(At(quit, 400, 300), kCream));
  const Rgb yes = At(quit, 640 - 228, 360 + 156);
  const Rgb no = At(quit, 640 + 228, 360 + 156);
  EXPECT_GT(yes.g, yes.r + 40);
  EXPECT_GT(no.r, no.g + 60);
}

TEST_F(ScreenshotTest, TheDuelsPausePanelIsDrawnOverTheDimmedDuel) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  InstallGame();
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 1);
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::TypeGame, 2);
  Kelvo::SceneManagement::SceneLoaderBase::SetStartScene("Game2");
  player().Boot();
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::Game2); }, 30));
  player().RunFor(1);
  const Rgb sand = At(Shot(view, data_.path() / "duel.png"), 640, 690);
  ASSERT_TRUE(player().TapObject("Pause"));
  player().RunFor(0.5f);
  const engine::Texture2D paused = Shot(view, data_.path() / "paused.png");
  EXPECT_LT(Brightness(At(paused, 640, 690)), Brightness(sand) - 30);
  EXPECT_TRUE(Near(At(paused, 640, 410), kCream));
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
