// A run with a window (a virtual display in the suite): the run loop draws its frames, a
// script's screenshot line and the run's own screenshot option each write a PNG of what the
// window shows. Without a display the run is headless and says so once per screenshot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "app/Desktop.h"
#include "app/InputScript.h"
#include "app/PlayerOptions.h"
#include "app/RunLoop.h"
#include "app/TesterStart.h"
#include "engine/render/Texture2D.h"
#include "game/GameSetup.h"
#include "tests/support/PlayerTest.h"

namespace {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// How many distinct colours (at 5 bits a channel) the PNG file holds; 0 when it does not load.
size_t Colours(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  engine::Texture2D picture(1, 1);
  if (bytes.empty() || !picture.LoadImage(bytes)) return 0;
  std::set<uint32_t> colours;
  const auto& px = picture.pixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    colours.insert(uint32_t(px[i] >> 3) << 10 | uint32_t(px[i + 1] >> 3) << 5 |
                   uint32_t(px[i + 2] >> 3));
  return colours.size();
}

class DesktopRunTest : public testing_support::PlayerTest {
 protected:
  PlayerOptions ResultScreen() {
    PlayerOptions options{.seconds = 2.5, .startScene = "GameOver"};
    options.values = {{Kelvo::BufferConsts::Vars::CurrentLevel, 1},
                      {Kelvo::BufferConsts::Vars::TypeGame, 2}};
    options.screenshotFile = (data_.path() / "last.png").string();
    return options;
  }
  InputScript ScriptedShot() {
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(
        "at 1 screenshot " + (data_.path() / "early.png").string() + "\n", error);
    EXPECT_TRUE(script) << error;
    return *script;
  }
};

TEST_F(DesktopRunTest, TheWindowedRunWritesTheScriptsAndItsLastFrame) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  // Mesa's GL driver is unloaded when SDL closes the display, and with it goes the only pointer
  // to a block the driver keeps for the process; the leak check would then report that block.
  // A reference of the test's own keeps the display open until the process ends.
  static const bool displayKept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ASSERT_TRUE(displayKept) << SDL_GetError();
  InstallGame();
  PlayerOptions options = ResultScreen();
  std::string error;
  ASSERT_TRUE(ApplyTesterStart(options, error)) << error;
  Desktop desktop;
  ASSERT_TRUE(desktop.Open(player()));
  player().Boot();
  InputScript script = ScriptedShot();
  RunLoop(player(), options, &script, &desktop);
  EXPECT_GT(Colours(data_.path() / "early.png"), 24u);
  EXPECT_GT(Colours(data_.path() / "last.png"), 24u);
}

TEST_F(DesktopRunTest, AHeadlessRunDrawsNoScreenshotAndSaysSo) {
  InstallGame();
  PlayerOptions options = ResultScreen();
  options.headless = true;
  std::string error;
  ASSERT_TRUE(ApplyTesterStart(options, error)) << error;
  player().Boot();
  InputScript script = ScriptedShot();
  RunLoop(player(), options, &script, nullptr);
  EXPECT_FALSE(std::filesystem::exists(data_.path() / "early.png"));
  EXPECT_EQ(log_.Count("no screenshot " + (data_.path() / "early.png").string()), 1);
}

}  // namespace
