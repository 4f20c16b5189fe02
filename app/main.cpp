// The game's executable: boots the player and runs it headless on the simulated clock, or
// paced to the wall clock when a display is there.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "game/GameSetup.h"
#include "app/InputScript.h"
#include "app/SceneDump.h"
#include "engine/core/Log.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"

namespace {

struct Options {
  bool headless = false;
  std::optional<double> seconds;
  uint32_t seed = 0;
  std::string dataDir;
  std::string scriptFile;
  bool dump = false;
};

const char* kUsage =
    "usage: treasure-dig [--headless] [--seconds S] [--seed N] [--data-dir DIR] [--script FILE] "
    "[--dump]\n";

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::cerr << name << " needs a value\n" << kUsage;
        return nullptr;
      }
      return argv[++i];
    };
    try {
      if (arg == "--headless") {
        o.headless = true;
      } else if (arg == "--dump") {
        o.dump = true;
      } else if (arg == "--seconds") {
        const char* v = value("--seconds");
        if (!v) return false;
        o.seconds = std::stod(v);
      } else if (arg == "--seed") {
        const char* v = value("--seed");
        if (!v) return false;
        o.seed = static_cast<uint32_t>(std::stoul(v));
      } else if (arg == "--data-dir") {
        const char* v = value("--data-dir");
        if (!v) return false;
        o.dataDir = v;
      } else if (arg == "--script") {
        const char* v = value("--script");
        if (!v) return false;
        o.scriptFile = v;
      } else if (arg == "--help" || arg == "-h") {
        std::cout << kUsage;
        std::exit(0);
      } else {
        std::cerr << "unknown option " << arg << "\n" << kUsage;
        return false;
      }
    } catch (const std::exception&) {
      std::cerr << "bad value for " << arg << "\n" << kUsage;
      return false;
    }
  }
  // Without a display there is nothing to show, so the simulated clock drives the run.
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) o.headless = true;
  return true;
}

void PrintLogLine(const engine::LogEntry& e) {
  std::ostream& out = e.level >= engine::LogLevel::Warning ? std::cerr : std::cout;
  if (e.level != engine::LogLevel::Info) out << engine::LogLevelName(e.level) << ": ";
  out << e.message << "\n";
  if (!e.stackTrace.empty()) out << e.stackTrace << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;

  std::optional<InputScript> script;
  if (!options.scriptFile.empty()) {
    std::ifstream in(options.scriptFile);
    if (!in) {
      std::cerr << "cannot read script " << options.scriptFile << "\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    script = InputScript::Parse(text.str(), error);
    if (!script) {
      std::cerr << options.scriptFile << ": " << error << "\n";
      return 2;
    }
  }

  engine::Log::AddSink(PrintLogLine);
  engine::Player player({.dataDir = options.dataDir, .seed = options.seed});
  player.scenes().activeSceneChanged.Subscribe([](engine::Scene*, engine::Scene* next) {
    std::cout << "scene: " << next->name() << std::endl;
  });
  if (!options.headless)
    engine::Log::Info("No window back end is built yet; the game runs in this terminal in real time.");

  InstallGame();
  player.Boot();

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!engine::Application::quitRequested()) {
    if (options.seconds && player.time().unscaledTime >= *options.seconds - 1e-9) break;
    if (script) script->RunDue(player);
    if (options.headless) {
      player.Step();
    } else {
      std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
      auto now = Clock::now();
      player.Step(std::chrono::duration<float>(now - last).count());
      last = now;
    }
  }
  player.Shutdown();
  if (options.dump) DumpScenes(std::cout);
  return 0;
}
