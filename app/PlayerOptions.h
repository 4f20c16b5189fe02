// The command line of the game player, read strictly: every value parses whole and in range,
// and a refusal is one line of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/buffer/BufferConsts.h"

struct PlayerOptions {
  // A cross-scene value set before the first scene loads, typed as written.
  struct Value {
    Kelvo::BufferConsts::Vars key;
    std::variant<int, float, std::string> value;
  };

  bool help = false;
  bool headless = false;
  std::optional<double> seconds;
  uint32_t seed = 0;
  std::string dataDir;
  std::string scriptFile;
  // The last frame of a run with a window, as a PNG file.
  std::string screenshotFile;
  bool dump = false;
  std::string startScene;
  // The folder of edited levels, read before the shipped ones; empty for the default.
  std::string levelsDir;
  std::vector<Value> values;
};

extern const char* const kPlayerUsage;

// The options of `args` (the program's name not included); none, with the reason in `error`, for
// an unknown option, a missing value or a value out of its range.
std::optional<PlayerOptions> ParsePlayerOptions(const std::vector<std::string>& args,
                                                std::string& error);
