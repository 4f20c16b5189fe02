// Running the built game as a user does, for the tests that drive the executable.
#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <string>

namespace e2e {

struct GameRun {
  int exitCode;  // -1 when the run did not exit by itself
  std::string out;
  std::string err;
};

// Sends `signal` to the run once its standard output shows `marker`.
struct Stop {
  std::string marker;
  int signal = SIGTERM;
};

// Runs the game with `args` (split at blanks; the test folders have none) and collects both
// its outputs. A run still going after `limit` is killed, so no fault can hang the suite.
GameRun RunGame(const std::string& args, std::chrono::seconds limit = std::chrono::seconds(60),
                const std::optional<Stop>& stop = std::nullopt);

// The `scene:` lines of a run's output, joined by blanks; log lines come between them.
std::string Scenes(const std::string& output);

}  // namespace e2e
