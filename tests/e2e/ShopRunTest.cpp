// The shop through the executable as a child plays it: from the main menu into the shop, a
// costume for the hero and one for the host bought and put on, a pack bought, a costume refused
// for too few coins; all of it there after a restart, and both costumes worn in the next duel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/PlayerOptions.h"
#include "app/TesterStart.h"
#include "engine/storage/PrefsStore.h"
#include "framework/buffer/BufferConsts.h"
#include "game/GameSetup.h"
#include "game/duel/GameController2.h"
#include "game/hero/RuvoController2.h"
#include "game/host/PumbleGame.h"
#include "game/scenes/SceneLoader.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/PlayerTest.h"

namespace {

namespace fs = std::filesystem;
using e2e::GameRun;
using e2e::Scenes;

class ShopRunTest : public testing_support::PlayerTest {
 protected:
  // The executable, headless on this test's data folder, with `script` as its input.
  GameRun RunGame(const std::string& options, const std::string& script) {
    const fs::path folder = game_.path();
    std::ofstream(folder / "script.txt") << script;
    return e2e::RunGame("--headless --data-dir " + folder.string() + " --script " +
                        (folder / "script.txt").string() + " " + options);
  }
  engine::PrefsStore Store() {
    return engine::PrefsStore((game_.path() / "data" / "prefs.sqlite").string());
  }
  void ExpectKept() {
    engine::PrefsStore store = Store();
    EXPECT_EQ(store.GetInt("Coin"), 5);
    EXPECT_EQ(store.GetString("clothes:buy:Ruvo"), ";costume2");
    EXPECT_EQ(store.GetString("clothes:wear:Ruvo"), "costume2");
    EXPECT_EQ(store.GetString("clothes:buy:Pumble"), ";costume1");
    EXPECT_EQ(store.GetString("clothes:wear:Pumble"), "costume1");
    EXPECT_EQ(store.GetInt("diamondShovel"), 1);
  }

  // The executable's data folder, apart from the fixture player's.
  testing_support::TempFolder game_;
};

TEST_F(ShopRunTest, CostumesAndAPackBoughtInTheShopAreKeptAndWornInTheNextDuel) {
  fs::create_directories(game_.path() / "data");
  {
    engine::PrefsStore store = Store();
    store.SetInt("Coin", 30);
    ASSERT_TRUE(store.Save());
  }
  // 30 coins: the hero's costume2 (9), the host's costume1 (6) and a diamond shovel (10) leave
  // 5, too few for the host's costume4 (15), whose greyed price takes no tap.
  GameRun shopping = RunGame("--seconds 12",
                             "at 4 tap Shop\n"
                             "at 6 tap Buy Ruvo_costume2\n"
                             "at 6.5 tap Wear Ruvo_costume2\n"
                             "at 7 tap Buy Pumble_costume1\n"
                             "at 7.5 tap Wear Pumble_costume1\n"
                             "at 8 tap Buy diamond\n"
                             "at 8.5 tap Buy Pumble_costume4\n");
  EXPECT_EQ(shopping.exitCode, 0) << shopping.err;
  EXPECT_EQ(Scenes(shopping.out), "InitScene Kelvo_Splash MainMenu Shop ") << shopping.out;
  EXPECT_EQ(shopping.err.find("script:"), std::string::npos) << shopping.err;
  // Putting on is not saved by itself: the end of the run saved it.
  ExpectKept();

  // The next run's shop shows both as bought: the put-on boxes take the taps, the price
  // buttons are gone, and the refused costume still cannot be had.
  GameRun again = RunGame("--start-scene Shop --seconds 4",
                          "at 2 tap Wear Ruvo_costume2\n"
                          "at 2.2 tap Wear Pumble_costume1\n"
                          "at 2.4 tap Buy Ruvo_costume2\n"
                          "at 2.6 tap Buy Pumble_costume4\n");
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(Scenes(again.out), "InitScene Shop ") << again.out;
  EXPECT_EQ(again.err.find("'Wear"), std::string::npos) << again.err;
  EXPECT_NE(again.err.find("script: no active object named 'Buy Ruvo_costume2' to tap"),
            std::string::npos)
      << again.err;
  EXPECT_EQ(again.err.find("'Buy Pumble_costume4'"), std::string::npos) << again.err;
  ExpectKept();

  // The beach duel on the same data folder dresses its hero and its host.
  StartPlayer({.dataDir = game_.path().string()});
  InstallGame();
  PlayerOptions options{.headless = true, .startScene = "Game2"};
  options.values = {{Kelvo::BufferConsts::Vars::CurrentLevel, 1},
                    {Kelvo::BufferConsts::Vars::TypeGame, 2}};
  std::string error;
  ASSERT_TRUE(ApplyTesterStart(options, error)) << error;
  player().Boot();
  ASSERT_TRUE(player().RunUntil(
      [] { return !Kelvo::SceneLoader::IsLoadingLevel() && GameController2::instance; }, 10));
  player().Step();
  GameController2* duel = GameController2::instance;
  EXPECT_EQ(duel->Ruvo->Animator->skeleton().skinName(), "Costume2");
  EXPECT_EQ(duel->Pumble->Animator->skeleton().skinName(), "costume1");
}

}  // namespace
