// The game's executable: boots the player and runs it headless on the simulated clock, or in
// a window paced to the wall clock when a display is there.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/Desktop.h"
#include "app/InputScript.h"
#include "app/PlayerOptions.h"
#include "app/RunLoop.h"
#include "app/SceneDump.h"
#include "app/StopSignal.h"
#include "app/TesterStart.h"
#include "engine/core/Log.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"
#include "game/GameSetup.h"

namespace {

// A refused start is one line, so that a caller's log shows the reason and nothing else.
int Refuse(const std::string& reason) {
  std::cerr << "treasure-dig: " << reason << "\n";
  return 2;
}

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display && *display) || (wayland && *wayland);
}

// Flushed line by line, so that a pipe shows each line as it happens and in its order.
void PrintLogLine(const engine::LogEntry& e) {
  std::ostream& out = e.level >= engine::LogLevel::Warning ? std::cerr : std::cout;
  if (e.level != engine::LogLevel::Info) out << engine::LogLevelName(e.level) << ": ";
  out << e.message << "\n";
  if (!e.stackTrace.empty()) out << e.stackTrace << "\n";
  out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<PlayerOptions> options =
      ParsePlayerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) return Refuse(error);
  if (options->help) {
    std::cout << kPlayerUsage;
    return 0;
  }
  // Without a display there is nothing to show, so the simulated clock drives the run.
  if (!HasDisplay()) options->headless = true;

  std::optional<InputScript> script;
  if (!options->scriptFile.empty()) {
    script = InputScript::Load(options->scriptFile, error);
    if (!script) return Refuse(error);
  }

  engine::Log::AddSink(PrintLogLine);
  engine::Player player({.dataDir = options->dataDir, .seed = options->seed});
  StopSignal::Catch();
  player.scenes().activeSceneChanged.Subscribe([](engine::Scene*, engine::Scene* next) {
    std::cout << "scene: " << next->name() << std::endl;
  });
  InstallGame();
  if (!ApplyTesterStart(*options, error)) return Refuse(error);
  // Opened before the boot, so the first scene is laid out for the window's size.
  Desktop desktop;
  if (!options->headless && !desktop.Open(player)) options->headless = true;
  if (options->headless && !options->screenshotFile.empty())
    engine::Log::Warning("Screenshot: a headless run draws nothing, so " + options->screenshotFile +
                         " is not written");

  player.Boot();
  RunLoop(player, *options, script ? &*script : nullptr, options->headless ? nullptr : &desktop);
  if (options->dump) DumpScenes(std::cout);
  return 0;
}
