/*
 * Gives each test a Player whose data goes to the test's own folder unless the config names
 * another, so a restarted Player finds what the last one saved.
 */
#include "tests/support/PlayerTest.h"

#include <random>

namespace testing_support {

TempFolder::TempFolder() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("treasure-dig-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

PlayerTest::PlayerTest() { StartPlayer(); }

engine::Player& PlayerTest::StartPlayer(engine::PlayerConfig config) {
  // Ends the old Player before the new one is built; assignment alone would overlap them.
  player_.reset();
  if (config.dataDir.empty()) config.dataDir = data_.path().string();
  player_ = std::make_unique<engine::Player>(config);
  return *player_;
}

engine::Player& PlayerTest::RestartPlayer(engine::PlayerConfig config) { return StartPlayer(config); }

}  // namespace testing_support
