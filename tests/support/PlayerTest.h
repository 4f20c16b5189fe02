// Test fixture: a real Player on the simulated clock, with its data in a fresh temporary
// folder that is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/player/Player.h"

namespace testing_support {

// A temporary folder that lives as long as the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest();
  // A Player with the given config; its data folder is this test's temporary folder.
  engine::Player& StartPlayer(engine::PlayerConfig config = {});
  // Ends the current Player (as a process exit would) and starts a new one on the same
  // data folder.
  engine::Player& RestartPlayer(engine::PlayerConfig config = {});
  engine::Player& player() { return *player_; }

  TempFolder data_;
  engine::LogCapture log_;
  std::unique_ptr<engine::Player> player_;
};

}  // namespace testing_support
