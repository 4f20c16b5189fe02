// Fixture for the tests that draw in a real window (a virtual display in the suite): a player
// whose display stays open for the process, and the frame written as a picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/Texture2D.h"
#include "presentation/GameView.h"
#include "tests/support/PlayerTest.h"

namespace testing_support {

bool HasDisplay();

// Pixels of an RGBA picture within a few steps of `rgb` in each channel.
int CountNear(const std::vector<uint8_t>& px, uint32_t rgb);

class WindowTest : public PlayerTest {
 protected:
  WindowTest();
  // The frame drawn now, as written to `path`; a 1 x 1 picture, with the failure recorded,
  // when none is written.
  static engine::Texture2D Shot(presentation::GameView& view, const std::filesystem::path& path);
};

}  // namespace testing_support
