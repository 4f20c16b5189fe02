// The field critters on the real player: the cells they block, standing through the diggers'
// turns, the reaction to a bump, the host's first-time explanation in either duel, and the
// crab's loop timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/board/LevelBuilder2.h"
#include "game/board/LevelBuilder3.h"
#include "game/critters/Crabs.h"
#include "game/critters/CritterTemplates.h"
#include "game/critters/Tortoise.h"
#include "game/duel/GameController2.h"
#include "game/duel/GameController3.h"
#include "game/hero/RuvoController2.h"
#include "game/host/PumbleGame.h"
#include "game/pirate/Pirate.h"
#include "game/scenes/SceneLoader.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

using namespace engine;
using Kelvo::BufferManager;
using Kelvo::SceneLoader;
using Vars = Kelvo::BufferConsts::Vars;

namespace {

// Boots the real game into a duel at a level known to hold certain critters, disturbs them, and
// reads the effect on cells, tweens, animation tracks and the log. Open and Put do the shared
// work: Open returns the running duel's board or null, so a test checks it before use, and Put
// parks a critter and lets a little time pass. Results that hang on physics, turns or delays are
// read only after player() has run. The last two tests need no booted scene: one builds a crab
// under a fake turn, the other passes plain points to a static function.
class CritterTest : public testing_support::PlayerTest {
 protected:
  // Level 13 has one crab, 20 two crabs, 30 a tortoise and two crabs.
  DuelBoardBase* Open(int level, bool beach = true, int heard = 1) {
    StartPlayer({.seed = 7});
    InstallGame();
    // The preference and the level variables go in before Boot, so the scene comes up with them
    // already set.
    PlayerPrefs::SetInt("hintsInterfere", heard);
    BufferManager::SetVar(Vars::CurrentLevel, level);
    BufferManager::SetVar(Vars::TypeGame, beach ? 2 : 3);
    Kelvo::SceneManagement::SceneLoaderBase::SetStartScene(beach ? "Game2" : "Game3");
    player().Boot();
    const auto scene = beach ? Kelvo::Scenes::Game2 : Kelvo::Scenes::Game3;
    // The ASSERT macros of gtest need a void function, so a failed load is only recorded here and
    // the caller checks the returned board itself.
    EXPECT_TRUE(player().RunUntil(
        [&] { return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene; },
        10));
    // Every critter has made its first move.
    player().RunFor(1.2f);
    if (beach)
      return GameController2::instance ? GameController2::instance->Builder.get() : nullptr;
    return GameController3::instance ? GameController3::instance->Builder.get() : nullptr;
  }
  // Stands the critter on `at` (a world point) and lets physics see it.
  void Put(FieldCritter* critter, Vector3 at) {
    // Staying first keeps the critter's own move from carrying it off `at`. Only x and y are
    // replaced, so it keeps its depth.
    critter->Stay();
    critter->transform()->set_position({at.x, at.y, critter->transform()->position().z});
    player().RunFor(0.1f);
  }
  int Explanations() { return log_.Count("the host explains the critters"); }
};

TEST_F(CritterTest, TheBoardPlacesTheFilesCrittersInOrderOnItself) {
  DuelBoardBase* board = Open(30);
  ASSERT_TRUE(board);
  ASSERT_EQ(board->Critters.size(), 3u);
  EXPECT_TRUE(dynamic_cast<Tortoise*>(board->Critters[0].get()));
  EXPECT_TRUE(dynamic_cast<Crabs*>(board->Critters[1].get()));
  EXPECT_TRUE(dynamic_cast<Crabs*>(board->Critters[2].get()));
  for (const auto& critter : board->Critters) {
    EXPECT_EQ(critter->transform()->parent(), board->transform());
    EXPECT_TRUE(critter->gameObject()->CompareTag("DisturbPerson"));
    EXPECT_TRUE(critter->moveTween && critter->moveTween->IsPlaying());
  }
}

TEST_F(CritterTest, ACellUnderACritterTakesNoMarkAndTwoOnOneCellMustBothLeave) {
  auto* board = static_cast<LevelBuilder2*>(Open(20));
  ASSERT_TRUE(board);
  ASSERT_EQ(board->Critters.size(), 2u);
  HoleController2* cell = board->Find({2, 4});
  ASSERT_TRUE(cell);
  const Vector3 at = cell->transform()->position(), away{0, -40, 0};
  for (const auto& critter : board->Critters) Put(critter.get(), at);
  // The cell counts its critters instead of keeping a flag: 2, then 1, then 0 as they leave, and
  // it can be marked only at 0. With a flag the first departure would free it too early.
  EXPECT_EQ(cell->countInterfereOnMe, 2);
  EXPECT_FALSE(cell->CanMark());
  // The board's list of diggable cells has to agree with the cell's own answer.
  const auto markable = board->GetCanDigHole();
  EXPECT_EQ(std::find(markable.begin(), markable.end(), cell), markable.end());
  Put(board->Critters[0].get(), away);
  EXPECT_EQ(cell->countInterfereOnMe, 1);
  EXPECT_FALSE(cell->CanMark()) << "one critter is still on it";
  Put(board->Critters[1].get(), away);
  EXPECT_EQ(cell->countInterfereOnMe, 0);
  EXPECT_TRUE(cell->CanMark());
}

TEST_F(CritterTest, CrittersStandWhileTheDiggersDigAndWalkOnAfterThePiratesTurn) {
  auto* board = static_cast<LevelBuilder2*>(Open(30));
  ASSERT_TRUE(board);
  GameController2* duel = GameController2::instance;
  // Digging starts with shovels in hand, so the first throw has to have landed.
  ASSERT_TRUE(player().RunUntil([&] { return duel->ShovelCount() > 0; }, 30));
  player().RunFor(0.5f);
  duel->Dig();
  // Where each critter stopped, in the order of Critters, so one index serves both lists in the
  // loops below.
  std::vector<Vector3> stood;
  for (const auto& critter : board->Critters) {
    EXPECT_FALSE(critter->moveTween->IsPlaying());
    stood.push_back(critter->transform()->position());
  }
  // Through the hero's run and the pirate's whole turn, until the child's next die.
  ASSERT_TRUE(player().RunUntil([&] { return duel->IsExcavate == false; }, 30));
  // The wait before this one ends with the digging. This one lasts until shovels are there again,
  // when the critters must be walking.
  ASSERT_TRUE(player().RunUntil([&] { return duel->ShovelCount() > 0; }, 60));
  for (size_t i = 0; i < stood.size(); ++i) {
    EXPECT_TRUE(board->Critters[i]->moveTween->IsPlaying()) << i;
  }
  // A playing tween does not by itself show movement, so a second passes before the positions are
  // compared.
  player().RunFor(1);
  for (size_t i = 0; i < stood.size(); ++i)
    EXPECT_GT((board->Critters[i]->transform()->position() - stood[i]).magnitude(), 0.01f) << i;
}

TEST_F(CritterTest, ABumpPlaysFunOnceAndASecondBumpDuringItDoesNotRestartIt) {
  // Ruvo sets off both kinds of critter, the Pirate only the crab. The indices rely on level 30
  // listing its tortoise first, and each row opens the level afresh, so no Fun is left over from
  // the row before.
  const struct {
    const char* digger;
    size_t critter;  // 0 the tortoise, 1 a crab
    bool reacts;
  } cases[] = {
      {"Ruvo", 0, true},
      {"Ruvo", 1, true},
      {"Pirate", 1, true},
      {"Pirate", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.digger) + " and critter " + std::to_string(c.critter));
    DuelBoardBase* board = Open(30);
    ASSERT_TRUE(board);
    FieldCritter* critter = board->Critters[c.critter].get();
    GameObject* digger = GameObject::Find(c.digger);
    ASSERT_TRUE(digger);
    // Switched on by hand, so the contact does not depend on the state the scene left the digger
    // in.
    digger->GetComponent<Collider2D>()->set_enabled(true);
    const Vector3 home = digger->transform()->position();
    critter->Stay();
    // Going home ends the contact, so the next call is a new touch and not a longer first one. One
    // call takes 0.2 s of play.
    const auto bump = [&] {
      digger->transform()->set_position(critter->transform()->position());
      player().RunFor(0.1f);
      digger->transform()->set_position(home);
      player().RunFor(0.1f);
    };
    bump();
    Ref<TrackEntry> fun = critter->Animator->state().GetCurrent(0);
    ASSERT_TRUE(fun);
    EXPECT_EQ(fun->animationName() == "Fun", c.reacts) << fun->animationName();
    if (!c.reacts) continue;
    // The second bump takes another 0.2 s, so an undisturbed Fun must show a later time than this.
    const double played = fun->time();
    bump();
    ASSERT_TRUE(fun) << "the same Fun still plays";
    EXPECT_GT(fun->time(), played);
  }
}

TEST_F(CritterTest, EachMoveAsksForTheExplanationUntilTheHostHasGivenIt) {
  // While the explanation is unheard, the requests equal the critters plus the extra moves: level
  // 20 gives 2, and level 13 with one extra move gives 1 + 1 = 2. Once it is heard the answer is
  // 0, even with an extra move.
  const struct {
    int level;
    bool beach;
    int heard;
    int extraMoves;  // new loops started by hand before the first request is due
    int asked;
  } cases[] = {
      {13, true, 0, 0, 1}, {20, true, 0, 0, 2},  {13, true, 0, 1, 2},
      {20, true, 1, 0, 0}, {13, false, 0, 0, 1}, {20, false, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.beach ? " beach" : " sea")
                                    << " heard " << c.heard << " extra " << c.extraMoves);
    // Cleared before Open, so the count covers this row's whole run and nothing from the last one.
    log_.Clear();
    DuelBoardBase* board = Open(c.level, c.beach, c.heard);
    ASSERT_TRUE(board);
    for (int i = 0; i < c.extraMoves; ++i) board->Critters[0]->Init();
    player().RunFor(3);
    EXPECT_EQ(Explanations(), c.asked);
    if (c.asked == 0) continue;
    // The host speaks it; once it has ended, no move asks again.
    ASSERT_TRUE(player().RunUntil([] { return PlayerPrefs::GetInt("hintsInterfere") == 1; }, 30));
    log_.Clear();
    // Here the preference was set during play and not by Open, and newly started moves must
    // respect it just the same.
    for (const auto& critter : board->Critters) critter->Init();
    player().RunFor(4);
    EXPECT_EQ(Explanations(), 0);
  }
}

TEST_F(CritterTest, AtSeaCrittersNeitherBlockBoxesNorCatchTaps) {
  auto* board = static_cast<LevelBuilder3*>(Open(13, false));
  ASSERT_TRUE(board);
  ASSERT_EQ(board->Critters.size(), 1u);
  HoleController3* box = board->GetCanMarkHole().front();
  Put(board->Critters[0].get(), box->transform()->position());
  EXPECT_EQ(box->countInterfereOnMe, 0);
  EXPECT_TRUE(box->CanMarkSometime());
  // With its colliders off a critter can neither touch a box nor take a tap meant for it.
  for (auto* body : board->Critters[0]->gameObject()->GetComponents<Collider2D>())
    EXPECT_FALSE(body->enabled());
}

TEST_F(CritterTest, InTheDigModeTheRunningTurnsHostExplains) {
  StartPlayer();
  CritterTemplates::Register();
  FakeDigTurn* turn = FakeDigTurn::Running();
  turn->host = GameObject::Create("Pumble")->AddComponent<PumbleGame>();
  GameObject* board = GameObject::Create("Board");
  GameObject* go = Resources::Instantiate(CritterTemplates::kCrab, board->transform());
  auto* crab = go->GetComponent<Crabs>();
  // The host hangs on this turn, so the crab gets the context before any time runs.
  crab->DigTurnContext = turn->context;
  player().RunFor(4);
  EXPECT_EQ(Explanations(), 1);
}

TEST(CrabLoopTest, LastsTheSquaredSegmentLengthsOverTheSpeed) {
  // The lengths are squared and not rooted: out to (3, 4) and back is 25 + 25 = 50, so 50 s at
  // speed 1 and 5 s at speed 10. A loop that stays on one point lasts 0 s.
  const struct {
    std::vector<Vector3> points;
    float speed, seconds;
  } cases[] = {
      {{{0, 0}, {3, 4}, {0, 0}}, 1, 50},
      {{{0, 0}, {3, 4}, {0, 0}}, 10, 5},
      {{{1, 1}, {1, 1}}, 15, 0},
      {{{0, 0}, {2, 0}, {2, 2}, {0, 0}}, 2, (4 + 4 + 8) / 2.0f},
      {{{0, 0}, {10, 0}, {0, 0}}, 15, 200 / 15.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Crabs::LoopDuration(c.points, c.speed), c.seconds);
}

}  // namespace
