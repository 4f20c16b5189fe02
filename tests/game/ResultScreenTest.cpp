// The result screen on its code-built scene: each outcome's sequence with its closing line,
// panel and buttons, the purse and victory count, the restart target, the draw's handshake and
// the rays that turn on real time.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkTemplates.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/result/GameOverController.h"
#include "game/result/GameOverScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

using engine::GameObject;
using Kelvo::BufferManager;
using Kelvo::Scenes;
using Kelvo::StreamGroup;
using Vars = Kelvo::BufferConsts::Vars;

namespace {

// Each test drives the screen through Open, which fills the buffer variables, loads "GameOver" and
// notes the start time in opened_. When then runs the player to an event and gives its time
// relative to opened_, so successive When calls in a test must follow the order in which the
// events happen. The static helpers read sounds, animation tracks and button positions from the
// live scene.
class ResultScreenTest : public testing_support::PlayerTest {
 protected:
  ResultScreenTest() {
    Kelvo::RegisterFrameworkTemplates();
    Kelvo::RegisterGameScenes();
    engine::SceneCatalog::Register("GameOver", BuildGameOverScene);
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(),
        Languages::Language::English);
    // Boot without the start-up methods: the publisher bridge comes from "InitScene".
    player().Boot();
  }

  // The value table as a duel leaves it; opens the screen and returns once it has started.
  void Open(int winStatus, int typeGame = 2, int scores = 14, int level = 5) {
    // These have to be in place before LoadScene, since the screen picks its outcome, texts and
    // restart target from them. The defaults (sea or beach type 2, 14 moves, level 5) are what the
    // tests expect to see on screen, such as the "14" in ScoreText.
    BufferManager::SetVar(Vars::WinStatus, winStatus);
    BufferManager::SetVar(Vars::TypeGame, typeGame);
    BufferManager::SetVar(Vars::Scores, scores);
    BufferManager::SetVar(Vars::CurrentLevel, level);
    // When a test opens the screen twice, the lookup may still find the old one just after
    // LoadScene. The wait therefore asks for a different object with its vecRuve filled. On a
    // first opening this is null and the first screen to appear qualifies.
    const engine::Ref<GameOverController> previous(Screen());
    engine::SceneManager::LoadScene("GameOver");
    // The waypoints are read as the screen starts.
    ASSERT_TRUE(player().RunUntil(
        [&] { return Screen() && Screen() != previous.get() && !Screen()->vecRuve.empty(); }, 1));
    // Taken after the wait, so the seconds spent loading do not count in the times that When
    // reports.
    opened_ = engine::Time::time();
  }
  // Seconds from the opening until `done` holds, checked each frame; -1 when it never does.
  float When(const std::function<bool()>& done, float timeout = 10) {
    // -1 lies far from the expected times, so a timeout also fails the EXPECT_NEAR around the
    // call.
    if (!player().RunUntil(done, timeout)) return -1;
    return engine::Time::time() - opened_;
  }
  // Looks the controller up afresh on each call and gives null while there is none, which is why
  // Open tests it before reading from it.
  GameOverController* Screen() const { return GameObject::FindObjectOfType<GameOverController>(); }
  static std::string Track0(const engine::Ref<engine::SkeletonAnimation>& figure) {
    // An empty track gives "-", which matches no clip name, so a comparison fails with a readable
    // value instead of following a null entry.
    const engine::TrackEntry* entry = figure->state().GetCurrent(0);
    return entry ? entry->animationName() : "-";
  }
  static bool Playing(const std::string& clip) {
    return Kelvo::AudioController::IsSoundPlaying(clip, StreamGroup::FX);
  }
  // Some outcomes have several closing lines, three for a loss, and a test accepts whichever one
  // the screen picked.
  static bool AnyPlaying(const std::set<std::string>& clips) {
    for (const std::string& clip : clips)
      if (Playing(clip)) return true;
    return false;
  }
  static float X(const engine::Ref<engine::GameObject>& go) {
    // Compares by centre, so a button and its target point may differ in size. The object must
    // have a RectTransform: for any other transform the cast gives null, which is dereferenced at
    // once.
    return dynamic_cast<engine::RectTransform*>(go->transform())->rootRect().center().x;
  }

  // Engine time at which the latest Open saw the screen started; the zero point for When.
  float opened_ = 0;
};

// Every outcome: its panel, the figure that ends on top, the closing line and the time the
// buttons start to slide in (the skeletons' walks last 1 s for the hero and 1.2 s for the
// pirate; the hero's extended hand 1.2 s).
struct Outcome {
  // 1 is a win for the hero, -1 a loss and 0 a draw.
  int winStatus;
  // Decides where the restart leads in these cases: 2 to Game2, 3 to Game3, and 0 to Game3 as
  // well.
  int typeGame;
  const char* panel;
  // On a draw nobody wins, so this is the idle pose that the hero returns to after the handshake.
  const char* winnerPose;
  bool heroOnTop;
  // Any one of these clips counts as the closing line.
  std::set<std::string> lines;
  // Confetti and its fanfare come with the closing line, but for a draw at the meeting.
  float confettiAt;
  // Also the moment the closing line is expected. On a draw it is 6.0: the hero arrives at 3.8,
  // holds out a hand for 1.2 until 5.0, and the line follows 1 s later.
  float buttonsAt;
  // The count expected when none was stored before the opening.
  int victories;
  Scenes restart;
};

TEST_F(ResultScreenTest, EachOutcomeEndsWithItsLinePanelAndButtonsAndRestartsTheDuel) {
  const Outcome outcomes[] = {
      {1,
       2,
       "panel_victory",
       "happy_win_1",
       true,
       {"hp - 38", "hp - 39"},
       3.8f,
       3.8f,
       1,
       Scenes::Game2},
      {-1,
       3,
       "panel_loss",
       "happy_win_2",
       false,
       {"hp - 41", "hp - 42", "hp - 43"},
       4.7f,
       4.7f,
       0,
       Scenes::Game3},
      {0, 0, "panel_draw", "idle_Pupil_2", true, {"hp - 40"}, 3.8f, 6.0f, 0, Scenes::Game3},
  };
  for (const Outcome& c : outcomes) {
    SCOPED_TRACE(c.winStatus);
    // Without this the 1 counted for the win would carry over into the loss, which expects 0.
    BufferManager::RemoveVar(Vars::VictoriesCount);
    // A fixed purse makes the reward visible in each case: 10 plus the 3 coins of an opening is
    // 13.
    engine::PlayerPrefs::SetInt("Coin", 10);
    // The interstitial count below must cover this opening alone, not those of earlier cases.
    log_.Clear();
    Open(c.winStatus, c.typeGame);
    GameOverController* screen = Screen();
    EXPECT_EQ(log_.Count("Interstitial"), 1);
    EXPECT_EQ(screen->ScoreText->text, "14");
    EXPECT_EQ(screen->imgTopPanel->sprite, c.panel);
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::VictoriesCount), c.victories);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coin"), 13);

    // Read before the buttons move, so the later check can tell a slide that has just begun from
    // one already under way.
    const float restartStart = X(screen->objBtnRestart);
    // Waited for before the line because confettiAt is never later than buttonsAt. For a win and a
    // loss the two are equal, and the second wait ends at about the same time as the first.
    EXPECT_NEAR(When([] { return Playing("tadam6"); }), c.confettiAt, 0.05f);
    EXPECT_TRUE(screen->pfxConfetti_1->isPlaying() && screen->pfxConfetti_2->isPlaying());
    const float lineAt = When([&] { return AnyPlaying(c.lines); });
    EXPECT_NEAR(lineAt, c.buttonsAt, 0.05f);
    EXPECT_EQ(screen->animTopPanel->CurrentState(), "Shown");
    EXPECT_EQ(Track0(c.heroOnTop ? screen->skeletonRuve : screen->skeletonPirate), c.winnerPose);
    EXPECT_NEAR(X(screen->objBtnRestart), restartStart, 30) << "the slide has only begun";

    // Long enough for the slide to end; both buttons must then sit on their target points, and
    // Restart can be tapped.
    player().RunFor(1.6f);
    EXPECT_NEAR(X(screen->objBtnRestart),
                X(engine::Ref<engine::GameObject>(screen->pointBtnRestart->gameObject())), 0.01f);
    EXPECT_NEAR(X(screen->objBtnGoToMap),
                X(engine::Ref<engine::GameObject>(screen->pointBtnGoToMap->gameObject())), 0.01f);
    ASSERT_TRUE(player().TapObject("Restart"));
    // Both conditions are needed: the transition must be over and the scene must be the one that
    // typeGame calls for. Only the arrival matters here, not its time.
    EXPECT_NE(When([&] {
                return !Kelvo::SceneLoader::IsLoadingLevel() &&
                       Kelvo::SceneLoader::GetCurrentScene() == c.restart;
              }),
              -1);
    EXPECT_EQ(log_.Count("Interstitial"), 1) << "the restart asks for no second interstitial";
  }
}

TEST_F(ResultScreenTest, TheWinnerClimbsToTheChestThenWalksToTheTopWithItsCoins) {
  Open(1);
  GameOverController* screen = Screen();
  EXPECT_EQ(Track0(screen->skeletonRuve), "idle_Pupil_2");
  EXPECT_NEAR(When([&] { return Track0(screen->skeletonRuve) == "walk_Ruvo"; }), 1, 0.03f);
  EXPECT_EQ(Track0(screen->skeletonPirate), "sad_2");
  // The clip name is spelt with a Cyrillic С in "toСhest"; the same word retyped in Latin letters
  // would not match.
  EXPECT_NEAR(When([&] { return Track0(screen->skeletonRuve) == "Ruve_ClimbsUp_toСhest_3"; }),
              1 + 0.8f + 0.4f, 0.05f);
  // The coins burst at 2.8 s, 0.6 s after the climb began at 2.2 s, and from the winner's side
  // only.
  EXPECT_NEAR(When([&] { return Playing("Coins-3"); }), 1 + 1 + 0.8f, 0.05f);
  EXPECT_TRUE(screen->pfxCoinsRuve->isPlaying());
  EXPECT_FALSE(screen->pfxCoinsPirate->isPlaying());
  EXPECT_EQ(Track0(screen->skeletonRuve), "walk_Ruvo");
  // The result is not needed: the call just runs the player to the end of the walk, so the
  // position can be compared with the last stop.
  When([&] { return Track0(screen->skeletonRuve) == "happy_win_1"; });
  // A winner ends at waypoint 4, while on a draw the hero stops at waypoint 3, the meeting place.
  EXPECT_LT((screen->objChar_Ruve->transform()->position() - screen->vecRuve[4]).magnitude(),
            0.001f);
}

TEST_F(ResultScreenTest, OnADrawBothWalkAndTheHandshakeWaitsForTheHerosHandOnly) {
  Open(0);
  GameOverController* screen = Screen();
  EXPECT_NEAR(When([&] {
                return Track0(screen->skeletonRuve) == "walk_Ruvo" &&
                       Track0(screen->skeletonPirate) == "walk_raccoon";
              }),
              1, 0.03f);
  // The hero reaches the meeting place at 3.8 s, the pirate at 4.7 s, still while the hero's
  // hand (1.2 s) is out.
  EXPECT_NEAR(When([&] { return Track0(screen->skeletonRuve) == "extends_hand_Ruve"; }), 3.8f,
              0.05f);
  // The panel stays hidden while the hero waits with a hand out; it is shown by the time the
  // handshake starts.
  EXPECT_EQ(screen->animTopPanel->CurrentState(), "Hidden");
  EXPECT_NEAR(When([&] { return Track0(screen->skeletonPirate) == "extends_hand_raccoon"; }), 4.7f,
              0.05f);
  // 3.8 + 1.2 = 5.0 s: the hero's own clip sets the time. The pirate put its hand out at 4.7 s,
  // just 0.3 s earlier, and is not waited for.
  EXPECT_NEAR(When([&] { return Track0(screen->skeletonRuve) == "shaking_hand_Ruve"; }), 5, 0.05f);
  EXPECT_EQ(Track0(screen->skeletonPirate), "shaking_hand_raccoon");
  EXPECT_EQ(screen->animTopPanel->CurrentState(), "Shown");
  // The line must not start with the handshake but 1 s into it, at 6 s.
  EXPECT_FALSE(Playing("hp - 40"));
  EXPECT_NEAR(When([&] { return Playing("hp - 40"); }), 6, 0.05f);
  EXPECT_EQ(Track0(screen->skeletonPirate), "idle_Pupil_2");
  EXPECT_LT((screen->objChar_Ruve->transform()->position() - screen->vecRuve[3]).magnitude(),
            0.001f);
}

TEST_F(ResultScreenTest, BestScoreShowsTheStoredFloatInShortFormAndZeroWhenNone) {
  struct Case {
    float stored;
    const char* shown;
  };
  // 0 stands for no stored value, and a whole number is shown without a decimal point.
  for (Case c : {Case{0, "0"}, Case{7, "7"}, Case{12.5f, "12.5"}}) {
    // Clears the value of the case before.
    engine::PlayerPrefs::DeleteAll();
    // The 5 in the key is the level passed to Open below; the screen reads the best score of the
    // current level.
    if (c.stored != 0) engine::PlayerPrefs::SetFloat("bestMove5", c.stored);
    Open(1, 2, 14, 5);
    EXPECT_EQ(Screen()->BestScoreText->text, c.shown);
  }
}

TEST_F(ResultScreenTest, EveryOpeningAddsThreeCoinsAndAMissingWinStatusIsADraw) {
  Open(-1);
  Open(-1);
  // The purse starts empty, so two openings at 3 coins each give 6, even though both duels were
  // lost.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Coin"), 6);
  BufferManager::RemoveVar(Vars::WinStatus);
  // Loaded directly because Open would write WinStatus again.
  engine::SceneManager::LoadScene("GameOver");
  // A condition that never holds turns this into a plain run of 0.1 s, enough for the screen to
  // start.
  player().RunUntil([] { return false; }, 0.1f);
  EXPECT_EQ(Screen()->imgTopPanel->sprite, "panel_draw");
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::VictoriesCount), 0);
}

TEST_F(ResultScreenTest, RaysTurnOnRealTimeWhileTheGameIsPaused) {
  Open(1);
  // Set after Open, which needs the screen to start and reads its zero point from the engine's
  // clock.
  engine::Time::set_timeScale(0);
  const float before = Screen()->objRays->transform()->localEulerAngles.z;
  player().RunFor(2);
  // -20 degrees in 2 s is -10 degrees a second. The allowance of 0.2 degrees is 0.02 s of turning,
  // a little more than one frame at 60 a second.
  EXPECT_NEAR(Screen()->objRays->transform()->localEulerAngles.z - before, -20, 0.2f);
}

}  // namespace
