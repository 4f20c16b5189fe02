// The executable as a user runs it: headless, for a few simulated seconds, with strict options,
// the testers' start option, the preferences saved however the run ends, a first run from the
// menu through the intro film and the map into a level's story scene, and the child's road
// through the first two levels.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/InputScript.h"
#include "app/PlayerOptions.h"
#include "app/RunLoop.h"
#include "engine/core/Scene.h"
#include "engine/player/Player.h"
#include "engine/storage/PrefsStore.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/story/CutScenesRandomizer.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/PlayerTest.h"

namespace {

using namespace std::chrono_literals;
using e2e::GameRun;
using e2e::RunGame;
using e2e::Scenes;
using e2e::Stop;

int StoredCoins(const testing_support::TempFolder& data) {
  return engine::PrefsStore((data.path() / "data" / "prefs.sqlite").string()).GetInt("Coin");
}

size_t Lines(const std::string& output) {
  size_t lines = 0;
  for (char c : output) lines += c == '\n';
  return lines;
}

const std::string kWonLevelOne =
    "--headless --start-scene GameOver --set WinStatus=1 --set Scores=5 --set CurrentLevel=1 "
    "--set TypeGame=2";

TEST(ExecutableTest, HeadlessRunBootsIntoTheFirstSceneAndExits) {
  testing_support::TempFolder data;
  GameRun run = RunGame("--headless --seconds 5 --dump --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("scene: InitScene\nscene: Kelvo_Splash\nscene: MainMenu\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("scene DontDestroyOnLoad"), std::string::npos) << run.out;
}

TEST(ExecutableTest, EachBadOptionOrScriptIsOneLineOnStandardErrorAndExitCodeTwo) {
  testing_support::TempFolder data;
  const std::string folder = data.path().string();
  const std::string badScript = folder + "/input.txt";
  std::ofstream(badScript) << "# comment\nat 1 key Escape\nat 2 jump Play\n";
  const std::pair<std::string, std::string> cases[] = {
      {"--seconds nan", "--seconds wants a number of seconds above 0, not 'nan'"},
      {"--seconds 1xyz", "not '1xyz'"},
      {"--seconds 0x10", "not '0x10'"},
      {"--seconds 0", "not '0'"},
      {"--seconds -2", "not '-2'"},
      {"--seconds inf", "not 'inf'"},
      {"--seconds 1e999", "not '1e999'"},
      {"--seconds", "--seconds needs a value"},
      {"--screenshot", "--screenshot needs a value"},
      {"--levels-dir", "--levels-dir needs a value"},
      {"--seed -1", "--seed wants a whole number from 0 to 4294967295, not '-1'"},
      {"--seed 4294967296", "not '4294967296'"},
      {"--seed 7.5", "not '7.5'"},
      {"--script " + folder, "script " + folder + " is not a readable file"},
      {"--script " + folder + "/none.txt", "is not a readable file"},
      {"--script " + badScript, badScript + ": line 3: unknown action 'jump'"},
      {"--start-scene Nowhere",
       "no scene named 'Nowhere'; the scenes are InitScene, Kelvo_Splash, Push, MainMenu,"},
      {"--set Lives=3",
       "--set: 'Lives' is not a value table key; the keys are Scores, HighScore, "
       "CurrentLevel, Coins, WinStatus, TypeGame, VictoriesCount"},
      {"--set CurrentLevel", "--set wants KEY=VALUE, not 'CurrentLevel'"},
      {"--set CurrentLevel=99999999999", "99999999999 is beyond the integer range"},
      {"--set Scores=1e39", "1e39 is out of range for a float"},
      {"--frobnicate", "unknown option '--frobnicate'"},
  };
  for (const auto& [options, expected] : cases) {
    SCOPED_TRACE(options);
    // A refusal comes before the first frame, so `--seconds nan` too ends at once.
    GameRun run = RunGame("--headless --data-dir " + folder + " " + options, 20s);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_EQ(run.err.rfind("treasure-dig: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
  }
}

TEST(ExecutableTest, ScriptsWithCrLfLineEndsRun) {
  testing_support::TempFolder data;
  auto script = data.path() / "input.txt";
  std::ofstream(script, std::ios::binary) << "# written on another system\r\nat 0.5 tap Play\r\n"
                                             "at 1 key Escape\r\n";
  GameRun run = RunGame("--headless --seconds 2 --seed 4294967295 --script " + script.string() +
                        " --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("script: no active object named 'Play' to tap\n"), std::string::npos)
      << run.err;
}

TEST(ExecutableTest, ScriptedTapOnAMissingObjectIsReported) {
  testing_support::TempFolder data;
  auto script = data.path() / "input.txt";
  std::ofstream(script) << "at 0.5 tap Play\nat 1 key Escape\n";
  GameRun run = RunGame("--headless --seconds 2 --script " + script.string() + " --data-dir " +
                        data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("script: no active object named 'Play' to tap"), std::string::npos)
      << run.err;
}

TEST(ExecutableTest, EachResultScreenStartAddsThreeCoinsThatTheNextRunFinds) {
  testing_support::TempFolder data;
  for (int coins : {3, 6}) {
    GameRun run = RunGame(kWonLevelOne + " --seconds 12 --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Start-up still runs through "InitScene", whose publisher bridge the result screen uses.
    EXPECT_NE(run.out.find("scene: InitScene\nscene: GameOver\n"), std::string::npos) << run.out;
    EXPECT_EQ(StoredCoins(data), coins);
  }
}

TEST(ExecutableTest, AStopSignalEndsTheRunThroughTheSavingShutdown) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    testing_support::TempFolder data;
    // The result screen asks for its interstitial as it opens, in the step that adds the coins.
    GameRun run = RunGame(kWonLevelOne + " --seconds 3600 --data-dir " + data.path().string(), 60s,
                          Stop{"Interstitial", signal});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(StoredCoins(data), 3) << run.out;
  }
}

// The child taps play once the menu is uncovered, watches the intro film, and taps the first
// chest once the map is uncovered.
const char* const kFirstRunScript = "at 4 tap Play\nat 12 tap 1\n";

TEST(ExecutableTest, AFirstRunGoesThroughTheIntroFilmAndTheMapIntoTheFirstBeachStory) {
  // The same run in this process, to read the value table and the rotation as the run leaves
  // them; the seed is the executable's default, so both runs take the same turns.
  std::string first;
  {
    testing_support::TempFolder data;
    engine::Player player({.dataDir = data.path().string()});
    std::string scenes;
    player.scenes().activeSceneChanged.Subscribe(
        [&](engine::Scene*, engine::Scene* next) { scenes += next->name() + " "; });
    InstallGame();
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(kFirstRunScript, error);
    ASSERT_TRUE(script) << error;
    const PlayerOptions options{.headless = true, .seconds = 14};
    player.Boot();
    RunLoop(player, options, &*script);
    const auto& beach = CutScenesRandomizer::beachCutScenes();
    // One request so far: the rotation's first scene.
    ASSERT_EQ(beach.index(), 1);
    first = Kelvo::EnumName(beach[beach.index()]);
    EXPECT_EQ(scenes, "InitScene Kelvo_Splash MainMenu StartAnimCut Map " + first + " ");
    using Vars = Kelvo::BufferConsts::Vars;
    EXPECT_EQ(Kelvo::BufferManager::GetVar<int>(Vars::CurrentLevel), 1);
    EXPECT_EQ(Kelvo::BufferManager::GetVar<int>(Vars::TypeGame), 2);
  }

  testing_support::TempFolder data;
  const auto script = data.path() / "first-run.txt";
  std::ofstream(script) << kFirstRunScript;
  GameRun run = RunGame("--headless --seconds 14 --script " + script.string() + " --data-dir " +
                        data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Scenes(run.out), "InitScene Kelvo_Splash MainMenu StartAnimCut Map " + first + " ")
      << run.out;
  EXPECT_EQ(run.err.find("script:"), std::string::npos) << run.err;
}

TEST(ExecutableTest, TheSeaDuelStartedByTestersShowsTheLevelsBoxesInTheDump) {
  testing_support::TempFolder data;
  GameRun run = RunGame(
      "--headless --start-scene Game3 --set CurrentLevel=1 --set TypeGame=3 --seconds 5 --dump "
      "--data-dir " +
      data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("scene: InitScene\nscene: Game3\n"), std::string::npos) << run.out;
  // Level 1 lays out 3 rows of 4 boxes, each with its box picture.
  size_t boxes = 0, pictures = 0;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    boxes += line.find(" [engine::BoxCollider2D, HoleController3") != std::string::npos &&
             line.find("Hole ") != std::string::npos;
    pictures += line.find("Box [engine::Image]") != std::string::npos;
  }
  EXPECT_EQ(boxes, 12u) << run.out;
  EXPECT_EQ(pictures, 12u) << run.out;
  for (const char* part : {"CannonRuvo [Cannon", "CannonPirate [Cannon", "Pirate3 [Pirate3",
                           "GameController3 [GameController3]", "Libra [Libra"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

// The settings' choices through a restart, and the quit asked for with the back key: each run
// taps the settings open, switches sounds (and in the first run vibration), then quits with the
// back key and "Yes"; the taps after the quit never come.
TEST(ExecutableTest, SettingsChoicesOutliveTheRunThatTheConfirmedBackKeyEnds) {
  testing_support::TempFolder data;
  const auto store = [&] {
    return engine::PrefsStore((data.path() / "data" / "prefs.sqlite").string());
  };
  const std::string groups[] = {"FX", "VOICE", "MUSIC", "Id 3"};
  struct Run {
    const char* script;
    int muted;
  };
  const Run runs[] = {
      {"at 5 tap Settings\nat 6 tap Sounds\nat 6.5 tap Vibro\nat 7 key Escape\nat 8 tap Yes\n"
       "at 20 tap Play\n",
       1},
      // The sounds toggle shows the first run's choice, so this tap switches sounds back on.
      {"at 5 tap Settings\nat 6 tap Sounds\nat 7 key Escape\nat 8 tap No\nat 9 key Escape\n"
       "at 10 tap Yes\nat 20 tap Play\n",
       0},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.script);
    const auto script = data.path() / "settings.txt";
    std::ofstream(script) << r.script;
    GameRun run = RunGame("--headless --seconds 600 --script " + script.string() + " --data-dir " +
                          data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("script:"), std::string::npos) << run.err;
    // The menu is the last scene: the run ended before the tap on Play.
    EXPECT_EQ(Scenes(run.out), "InitScene Kelvo_Splash MainMenu ") << run.out;
    for (const std::string& group : groups)
      EXPECT_EQ(store().GetInt("muted" + group), r.muted) << group;
    EXPECT_EQ(store().GetInt("vibroEnabled", 1), 0);
  }
}

// The child's whole road, played by taps from the script kept with the tests: the menu, the intro
// film, the map, the first chest's story scene, the beach duel won, the result, the map again
// with the boat sailed on to the second chest, its sea story scene, the sea duel and its result.
// The seed picks the story scenes and the duels' boards and dice, on which the child wins both.
TEST(ExecutableTest, TheChildsRoadWinsTheBeachDuelSailsOnAndPlaysTheSeaDuel) {
  const std::string road = std::string(TD_E2E_SCRIPTS) + "/whole_road.txt";
  struct Case {
    const char* seconds;
    std::string scenes;
    int openLevel;
  };
  const std::string toTheMap =
      "InitScene Kelvo_Splash MainMenu StartAnimCut Map CutScene_4 Game2 GameOver Map ";
  const Case cases[] = {
      // Stopped on the map after the boat has sailed: the beach win opened the second level.
      {"58", toTheMap, 2},
      // The whole road; the sea duel won too opens the third.
      {"130", toTheMap + "CutScene_2 Game3 GameOver ", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    testing_support::TempFolder data;
    GameRun run = RunGame(std::string("--headless --seed 1 --seconds ") + c.seconds + " --script " +
                              road + " --data-dir " + data.path().string(),
                          120s);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Scenes(run.out), c.scenes) << run.out;
    // Every tap found its object: none came before its scene or after it had gone.
    EXPECT_EQ(run.err.find("script:"), std::string::npos) << run.err;
    const engine::PrefsStore store((data.path() / "data" / "prefs.sqlite").string());
    EXPECT_EQ(store.GetInt("openLvl"), c.openLevel);
    EXPECT_EQ(store.GetInt("boatOnLvl"), 2);
  }
}

}  // namespace

namespace {

// A whole dig level played by the child's taps from a kept script, over several turns with the
// wave between them, until every treasure is up and the result screen opens: a level of plain
// sand and stones, and the moving board's level with its critters. The highest level opened
// becomes the next one, and the level's turns are kept as its best.
TEST(ExecutableTest, ADigLevelPlayedByTapsEndsOnTheResultScreen) {
  struct Case {
    const char* script;
    int level;
    const char* seconds;
  };
  const Case cases[] = {{"dig_level_11.txt", 11, "75"}, {"dig_level_30.txt", 30, "215"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    testing_support::TempFolder data;
    GameRun run = RunGame(
        "--headless --seed 1 --start-scene Game --set CurrentLevel=" + std::to_string(c.level) +
            " --seconds " + c.seconds + " --script " + std::string(TD_E2E_SCRIPTS) + "/" +
            c.script + " --data-dir " + data.path().string(),
        120s);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Scenes(run.out), "InitScene Game GameOver ") << run.out;
    // Every tap found its cell or Go: none came after the level had ended.
    EXPECT_EQ(run.err.find("script:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
    const engine::PrefsStore store((data.path() / "data" / "prefs.sqlite").string());
    EXPECT_EQ(store.GetInt("openLvl"), c.level + 1);
    EXPECT_GE(store.GetFloat("bestMove" + std::to_string(c.level)), 3);
  }
}

}  // namespace
