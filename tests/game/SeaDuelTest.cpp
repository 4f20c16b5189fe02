// The sea duel played on the real player: whole levels by a tapping child to the result screen,
// with one ball per marked box and each hero turn ending 2 s after its last ball; the opening
// with and without the first-time explanation of the cannons; the coins' sounds; the loop of
// the sea until the scene is left; and every shipped sea level's boxes in reach of both cannons,
// its big board out of the way and its critters placed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/board/LevelBuilder3.h"
#include "game/cannon/Cannon.h"
#include "game/cannon/Cannonball.h"
#include "game/cells/HoleController3.h"
#include "game/dice/Dice3.h"
#include "game/duel/GameController3.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

using namespace engine;
using Kelvo::BufferManager;
using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Vars = Kelvo::BufferConsts::Vars;

namespace {

// Open replaces the player, sets the level and preferences, boots straight into "Game3" and leaves
// the running duel in duel_. The tests then step that player and watch the duel's state, sounds
// and objects each frame. Times are taken from the player's clock through Now, and opened_ marks
// the frame at which the laid-out board was first seen.
class SeaDuelTest : public testing_support::PlayerTest {
 protected:
  // Straight into the sea duel of `level`, as testers start it; `heardSea` is the preference
  // "hasBenSea" the child has.
  void Open(int level, uint32_t seed = 1, int heardSea = 1) {
    // The old player is gone before the next one is built, so a test may call Open once for each
    // case. Preferences a test needs besides these are set after Open.
    player_.reset();
    StartPlayer({.seed = seed});
    InstallGame();
    BufferManager::SetVar(Vars::CurrentLevel, level);
    BufferManager::SetVar(Vars::TypeGame, 3);
    // Written before Boot, because the duel reads it while opening to decide whether to explain
    // the cannons.
    PlayerPrefs::SetInt("hasBenSea", heardSea);
    // Has to precede Boot, which enters the start scene.
    Kelvo::SceneManagement::SceneLoaderBase::SetStartScene("Game3");
    player().Boot();
    // The board is laid out as the duel opens.
    ASSERT_TRUE(player().RunUntil(
        [] {
          GameController3* duel = GameController3::instance;
          // The instance can exist before its board is filled, so both are checked.
          return duel && !duel->Builder->board.empty();
        },
        10));
    // Taken before the wait for the transition to end, so times such as the 1.3 s to the first
    // line count from the layout of the board.
    opened_ = Now();
    duel_ = GameController3::instance;
    ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::Game3); }, 10));
  }
  static bool InScene(Scenes scene) {
    return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene;
  }
  float Now() { return static_cast<float>(player().time().time); }
  static bool Playing(const std::string& sound, Kelvo::StreamGroup group) {
    return Kelvo::AudioController::IsSoundPlaying(sound, group);
  }
  // The points of the pieces the board holds: 2 a treasure, 1 a coin, 0 a bonus shovel.
  int PointsPlaced() {
    // A piece may lie under several boxes. The set keeps each one once, so a treasure that spans
    // three boxes gives 2 points, not 6.
    std::set<TreasureController3*> pieces;
    for (const auto& cell : duel_->Builder->board)
      if (cell->Treasure) pieces.insert(cell->Treasure.get());
    int points = 0;
    for (TreasureController3* piece : pieces)
      points += piece->_Type == TreasureController3::MyType::Treasure ? 2
                : piece->_Type == TreasureController3::MyType::Coin   ? 1
                                                                      : 0;
    return points;
  }

  // Turns null when the duel goes with its scene, which the level test relies on to notice the
  // end.
  Ref<GameController3> duel_;
  // When the duel opened.
  float opened_ = 0;
};

TEST_F(SeaDuelTest, AWholeLevelPlayedByTapsEndsOnTheResultScreen) {
  struct Play {
    int level;
    uint32_t seed;
  };
  for (const Play play : {Play{1, 3}, Play{1, 4}, Play{1, 5}, Play{30, 6}}) {
    SCOPED_TRACE(testing::Message() << "level " << play.level << ", seed " << play.seed);
    Open(play.level, play.seed);
    // Set after Open, for the player now running. With a best of 0 stored, the result of this play
    // must become the best.
    PlayerPrefs::SetFloat("bestMove" + std::to_string(play.level), 0);
    PlayerPrefs::SetInt("openLvl", 0);
    const int count = duel_->CountTreasure();
    ASSERT_GT(count, 0);
    // The duel's own count and the sum over the placed pieces must agree, as the end is checked
    // against this number.
    EXPECT_EQ(count, PointsPlaced());

    int ruvo = 0, pirate = 0, moves = 0, marks = 0, heroTurns = 0;
    // The mark of each box in the previous frame. A box not seen yet reads as false, so a mark is
    // counted on the frame it appears and not again while it stays.
    std::map<HoleController3*, bool> marked;
    // Instance ids collected over all frames; a ball seen in fifty frames still counts as one.
    std::set<int> balls;
    // Kept by id because a ball's owner can no longer be asked once the ball is gone.
    std::map<int, bool> ballIsRuvo;
    float lastHeroBallGone = -1;
    bool digging = false;
    std::vector<float> turnEnds;
    std::set<int> live;
    const bool over = player().RunUntil(
        [&] {
          // Once the duel is gone nothing can be read from it. The totals copied in the frames
          // before are the ones compared after the run.
          if (!duel_) return InScene(Scenes::GameOver);
          ruvo = duel_->digTreasureRuvo;
          pirate = duel_->digTreasurePirate;
          moves = duel_->moves;
          for (const auto& cell : duel_->Builder->board) {
            if (cell->isMarked && !marked[cell.get()]) ++marks;
            marked[cell.get()] = cell->isMarked;
          }
          std::set<int> now;
          for (Cannonball* ball : GameObject::FindObjectsOfType<Cannonball>()) {
            now.insert(ball->GetInstanceID());
            balls.insert(ball->GetInstanceID());
            ballIsRuvo[ball->GetInstanceID()] = ball->isRuvoShot;
          }
          // An id in the last frame's set but not in this one is a ball that has just disappeared.
          // The pirate's balls are left out, as only the hero's end the hero's turn.
          for (int id : live)
            if (!now.contains(id) && ballIsRuvo[id]) lastHeroBallGone = Now();
          live = now;
          // IsExcavate going from true to false marks the end of a turn; the time since the hero's
          // last ball is stored for the 2 s check.
          if (digging && !duel_->IsExcavate) {
            turnEnds.push_back(Now() - lastHeroBallGone);
            ++heroTurns;
          }
          // Updated after the test above; the other way round, the change would never be seen.
          digging = duel_->IsExcavate;
          const auto boxes = duel_->Builder->GetCanMarkHole();
          // Plays like a child who taps the first free box, but only with a shovel left and no
          // digging under way.
          if (duel_->ShovelCount() > 0 && !duel_->IsExcavate && !boxes.empty())
            player().TapWorld(boxes.front()->transform()->position().xy());
          return InScene(Scenes::GameOver);
        },
        1800);
    ASSERT_TRUE(over);
    // The duel ends with all points found, shared between the two sides.
    EXPECT_EQ(ruvo + pirate, count);
    EXPECT_EQ(static_cast<int>(balls.size()), marks) << "one ball per marked box";
    EXPECT_GT(heroTurns, 0);
    // The margin of two and a half frames at 60 a second, about 0.04 s, covers events seen up to a
    // frame late.
    for (float end : turnEnds) EXPECT_NEAR(end, 2, 2.5f / 60) << "after the hero's last ball";
    const int status = BufferManager::GetVar<int>(Vars::WinStatus);
    EXPECT_EQ(status, ruvo > pirate ? 1 : ruvo < pirate ? -1 : 0);
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::Scores), moves);
    // Only a win opens the next level: winning level 1 stores 2, while a loss or a draw leaves the
    // 0 set above.
    EXPECT_EQ(PlayerPrefs::GetInt("openLvl"), status == 1 ? play.level + 1 : 0);
    // The move count is stored as the best whatever the outcome.
    EXPECT_EQ(PlayerPrefs::GetFloat("bestMove" + std::to_string(play.level)),
              static_cast<float>(moves));
  }
}

TEST_F(SeaDuelTest, TheFirstSeaLevelEverExplainsTheCannonsAndLaterOnesThrowAtOnce) {
  struct Case {
    const char* label;
    int level, heardSea;
    bool explained;
  };
  // What counts is whether the sea was heard before, not the level: level 7 is explained when it
  // is the first, level 1 is not when it isn't.
  const Case cases[] = {
      {"first sea level ever", 1, 0, true},
      {"first sea level ever, later in the map", 7, 0, true},
      {"level 1 heard before", 1, 1, false},
      {"a later sea level", 4, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Open(c.level, 2, c.heardSea);
    // Counted after Open, so saves made while opening do not matter.
    const int saves = PlayerPrefs::saveCount();
    // -1 means not seen yet, and each time is written once, at the first frame the event holds.
    float explained = -1, line = -1, lineEnd = -1, die = -1, welcome = -1;
    player().RunUntil(
        [&] {
          const bool speaking = Playing("hp - 36", Kelvo::StreamGroup::VOICE);
          if (explained < 0 && Playing("hp - 37", Kelvo::StreamGroup::VOICE)) explained = Now();
          if (welcome < 0 && Playing("hp - 4", Kelvo::StreamGroup::VOICE)) welcome = Now();
          if (line < 0 && speaking) line = Now();
          // The end counts only after a start; otherwise the silence before the line would pass
          // for its end.
          if (line >= 0 && lineEnd < 0 && !speaking) lineEnd = Now();
          if (die < 0 && GameObject::FindObjectOfType<Dice3>()) die = Now();
          // Both are needed to stop, because the die comes after the line in one case and at its
          // start in the other.
          return die >= 0 && lineEnd >= 0;
        },
        30);
    EXPECT_LT(welcome, 0) << "no welcome line at sea";
    ASSERT_GE(line, 0);
    ASSERT_GE(die, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("hasBenSea"), 1);
    if (c.explained) {
      ASSERT_GE(explained, 0);
      EXPECT_NEAR(explained - opened_, 1.3f, 2.0f / 60);
      EXPECT_GE(line - explained, 0.1f) << "a pause after the explanation";
      EXPECT_NEAR(die, lineEnd, 2.0f / 60) << "the die once the line is over";
      // The preference reads 1 by now, yet no save was made for it; it goes to disk with a later
      // one.
      EXPECT_EQ(PlayerPrefs::saveCount(), saves) << "kept with the next save";
    } else {
      EXPECT_LT(explained, 0);
      EXPECT_NEAR(line - opened_, 1.3f, 2.0f / 60);
      EXPECT_NEAR(die, line, 2.0f / 60) << "the die as the line starts";
    }
  }
}

TEST_F(SeaDuelTest, EveryPieceLandingPlaysOneOfTheThreeCoinSoundsAndScores) {
  Open(2, 9);
  std::set<std::string> heard;
  int ruvo = 0, pirate = 0;
  for (int i = 0; i < 30; ++i) {
    // Even steps are coins and every third step is the hero's, so both kinds fall to both sides.
    // Over 30 steps the hero gets 5 coins and 5 treasures, 15 points, and the pirate 10 of each,
    // 30 points.
    const bool coin = i % 2 == 0;
    const bool isRuvo = i % 3 == 0;
    // Silences the step before, whose sound could still be running and would be counted twice.
    Kelvo::AudioController::GetGroup(Kelvo::StreamGroup::FX)->StopSounds();
    if (coin)
      duel_->DugUpCoin(isRuvo);
    else
      duel_->DigUpTreasure(isRuvo);
    (isRuvo ? ruvo : pirate) += coin ? 1 : 2;
    int sounds = 0;
    for (const char* name : {"Coins-1", "Coins-2", "Coins-3"}) {
      if (!Playing(name, Kelvo::StreamGroup::FX)) continue;
      heard.insert(name);
      ++sounds;
    }
    // Exactly one: neither silence nor two sounds at once.
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(Playing("Monetka", Kelvo::StreamGroup::FX)) << "the beach's coin sound";
  }
  // Thirty landings with a fixed seed are enough for each of the three to be picked at least once.
  EXPECT_EQ(heard, (std::set<std::string>{"Coins-1", "Coins-2", "Coins-3"}));
  EXPECT_EQ(duel_->digTreasureRuvo, ruvo);
  EXPECT_EQ(duel_->digTreasurePirate, pirate);
}

TEST_F(SeaDuelTest, TheSeaLoopsWhileTheDuelLastsAndStopsWhenItIsLeft) {
  Open(3);
  EXPECT_TRUE(Playing("Sea Loop", Kelvo::StreamGroup::FX));
  // Longer than the clip: it loops.
  player().RunFor(20);
  EXPECT_TRUE(Playing("Sea Loop", Kelvo::StreamGroup::FX));
  SceneLoader::SwitchToScene(Scenes::Map);
  ASSERT_TRUE(player().RunUntil([] { return InScene(Scenes::Map); }, 10));
  // The loop belongs to the duel, so it must be silent once the map has settled.
  EXPECT_FALSE(Playing("Sea Loop", Kelvo::StreamGroup::FX));
}

TEST_F(SeaDuelTest, EveryShippedSeaLevelFitsTheDuel) {
  constexpr int kLevels = 30;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    // Cleared before Open, so an "out of reach" error logged while the level opens is caught as
    // well.
    log_.Clear();
    Open(level);
    LevelBuilder3* board = duel_->Builder.get();
    const auto lvl = JsonLvl::ReadLevel(level, false);
    ASSERT_TRUE(lvl);

    // Every box within reach of either cannon: its ball flies a real arc to the box.
    int boxes = 0;
    for (const auto& cell : board->board) {
      // Inactive cells are gaps in the level's shape; no ball is aimed at them and they are not
      // counted.
      if (!cell->gameObject()->activeSelf()) continue;
      ++boxes;
      for (Cannon* cannon : {duel_->CannonRuvo.get(), duel_->CannonPirate.get()}) {
        Cannonball* ball = Cannonball::Spawn(cannon->PrefabCannonball, "test");
        ASSERT_NE(ball, nullptr);
        const float t = ball->Shot(cell.get(), cannon->CannonEnd->position(), cannon->IsRuvoCannon);
        // Rejects NaN and infinity as well as zero or negative flight times.
        EXPECT_TRUE(std::isfinite(t) && t > 0) << "box (" << cell->Index.x << ", " << cell->Index.y
                                               << ") from the " << cannon->gameObject()->name();
        // Cuts the test ball loose from its box, so its removal cannot reach the box through this
        // pointer.
        ball->hole = nullptr;
        Object::Destroy(ball->gameObject());
      }
    }
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "out of reach"));

    // The big board lies below every box, and covers none, so every box can still be dug.
    GameObject* big = GameObject::Find("BigBoard");
    // The object must exist exactly when the level data asks for it.
    EXPECT_EQ(big != nullptr, lvl->hasBoard);
    if (big) {
      EXPECT_EQ(big->transform()->parent(), nullptr) << "at the top level of the scene";
      // One row of boxes in world units: the spacing within the board times the board's scale.
      // With a spacing of 2 and a scale of 0.5, the big board must lie at least 1 below the lowest
      // box.
      const float pitch = board->Offset * board->transform()->lossyScale().y;
      for (const auto& cell : board->board)
        EXPECT_LE(big->transform()->position().y, cell->transform()->position().y - pitch);
    }
    for (const auto& cell : board->board) EXPECT_FALSE(cell->IsCover());
    // Equals the number of active cells counted above, so nothing blocks a box at the start.
    EXPECT_EQ(board->CanDigHole(), boxes);

    EXPECT_EQ(board->Critters.size(), lvl->interfere.size());
    player().Step();
  }
}

}  // namespace
