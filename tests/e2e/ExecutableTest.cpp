// The executable as a user runs it: headless, for a few simulated seconds.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/PlayerTest.h"

namespace {

struct GameRun {
  int exitCode;
  std::string output;
};

GameRun RunGame(const std::string& args) {
  const char* exe = std::getenv("TD_EXECUTABLE");
  EXPECT_NE(exe, nullptr) << "TD_EXECUTABLE names the built game";
  if (!exe) return {-1, ""};
  std::string command = std::string(exe) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ExecutableTest, HeadlessRunBootsIntoTheFirstSceneAndExits) {
  testing_support::TempFolder data;
  GameRun run = RunGame("--headless --seconds 5 --dump --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("scene: InitScene\nscene: Kelvo_Splash\nscene: MainMenu\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("scene DontDestroyOnLoad"), std::string::npos) << run.output;
}

TEST(ExecutableTest, BadOptionsAndScriptsAreRefused) {
  testing_support::TempFolder data;
  auto script = data.path() / "input.txt";
  std::ofstream(script) << "# comment\nat 1 key Escape\nat 2 jump Play\n";
  GameRun badScript = RunGame("--headless --seconds 1 --script " + script.string() + " --data-dir " +
                          data.path().string());
  EXPECT_EQ(badScript.exitCode, 2);
  EXPECT_NE(badScript.output.find("line 3: unknown action 'jump'"), std::string::npos)
      << badScript.output;
  EXPECT_EQ(RunGame("--frobnicate").exitCode, 2);
}

TEST(ExecutableTest, ScriptedTapOnAMissingObjectIsReported) {
  testing_support::TempFolder data;
  auto script = data.path() / "input.txt";
  std::ofstream(script) << "at 0.5 tap Play\nat 1 key Escape\n";
  GameRun run = RunGame("--headless --seconds 2 --script " + script.string() + " --data-dir " +
                    data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("script: no active object named 'Play' to tap"), std::string::npos)
      << run.output;
}

}  // namespace
