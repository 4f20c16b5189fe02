#include "tests/presentation/WindowTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace testing_support {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

int CountNear(const std::vector<uint8_t>& px, uint32_t rgb) {
  const int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
  int n = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    n += std::abs(px[i] - r) < 12 && std::abs(px[i + 1] - g) < 12 && std::abs(px[i + 2] - b) < 12;
  return n;
}

WindowTest::WindowTest() {
  // Mesa's GL driver is unloaded when SDL closes the display, and with it goes the only
  // pointer to a block the driver keeps for the process; the leak check would then report
  // that block. A reference of the test's own keeps the display open until the process ends.
  static const bool displayKept = HasDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  (void)displayKept;
}

engine::Texture2D WindowTest::Shot(presentation::GameView& view,
                                   const std::filesystem::path& path) {
  view.RequestScreenshot(path.string());
  view.DrawFrame();
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "no screenshot written at " << path;
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  engine::Texture2D picture(1, 1);
  EXPECT_TRUE(picture.LoadImage(bytes)) << "no screenshot at " << path;
  return picture;
}

}  // namespace testing_support
