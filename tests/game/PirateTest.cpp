// The pirates: the beach pirate's whole turn on a shipped board (die, random marks, run, hand
// back), the edges of its marking, the sea pirate's kept shovels and portrait, and the story
// ship's single shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Resources.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/cannon/Cannon.h"
#include "game/cannon/Cannonball.h"
#include "game/dice/Dice.h"
#include "game/dice/Dice3.h"
#include "game/dice/DiceShovel.h"
#include "game/dice/DiceShovel3.h"
#include "game/dice/DieTemplate.h"
#include "game/duel/Bar.h"
#include "game/duel/GameController2.h"
#include "game/pirate/Pirate.h"
#include "game/pirate/Pirate3.h"
#include "game/pirate/PirateController.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// The scenes' die, whose face shows as many icons as it throws; `throws` counts the dice made.
template <typename D, typename Icon>
void RegisterDie(const std::string& name, int* throws) {
  // The lambda keeps the pointer and counts each time the template is built, so the counter has to
  // outlive the registration; the tests pass a fixture member.
  Resources::RegisterTemplate(name, [throws](GameObject& root) {
    ++*throws;
    BuildDie<D, Icon>(root);
  });
}

class PirateTest : public testing_support::PlayerTest {
 protected:
  PirateTest() {
    // The copy comes first: it creates the Skeletons folder that the next write needs, and without
    // an overwrite option it would fail on a file already there.
    std::filesystem::copy(TD_ASSETS_DIR, assets_.path(), std::filesystem::copy_options::recursive);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a player reads it. The short, fixed durations keep the runs quick.
    std::ofstream(assets_.path() / "Resources/Skeletons/pirate.json") << R"({
      "animations": {"RunDig": {"duration": 0.5}, "SitDown": {"duration": 0.5},
        "SitDownCycle": {"duration": 1}, "StandUp": {"duration": 0.5}, "Idle1": {"duration": 1},
        "Idle2": {"duration": 1}, "Idle3": {"duration": 1}, "Idle4": {"duration": 1},
        "Idle5": {"duration": 1}, "active_talk_1": {"duration": 1},
        "active_talk_2": {"duration": 1}, "active_talk_3": {"duration": 1},
        "active_talk_4": {"duration": 1}, "contorts_face_ruvo": {"duration": 1},
        "idle_Pupil_2": {"duration": 1}}})";
    // Stored for later, since the tests start their players themselves, some of them with a seed.
    config_.assetsDir = assets_.path().string();
  }

  // Shared by the beach and the sea pirate. The bar's own transform serves as the container of its
  // units, so its childCount is the number of shovels shown.
  template <typename P>
  P* MakePirate(GameObject* go) {
    go->AddComponent<Rigidbody2D>();
    auto* pirate = go->AddComponent<P>();
    pirate->Animator = go->AddComponent<SkeletonAnimation>();
    pirate->Animator->skeletonDataName = "pirate";
    auto* bar = GameObject::Create("PirateBar")->AddComponent<Bar>();
    bar->BarUnit = "BarUnit";
    bar->_Bar = bar->transform();
    pirate->PirateBar = bar;
    return pirate;
  }

  // The beach duel of shipped level 2 with its pirate, once the hero's first die has landed.
  Pirate* BeachDuel(uint32_t seed = 0) {
    // The turn test calls this once per seed, so the count has to start again with each new
    // player.
    throws_ = 0;
    StartPlayer({.assetsDir = config_.assetsDir, .seed = seed});
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 2);
    // An empty object will do, because the tests count the bar's units and never look at them.
    Resources::RegisterTemplate("BarUnit", [](GameObject&) {});
    RegisterDie<Dice, DiceShovel>("Dice", &throws_);
    duel_ = GameObject::Create("GameController2")->AddComponent<GameController2>();
    duel_->Builder = GameObject::Create("Board")->AddComponent<LevelBuilder2>();
    // Board and pirate both take the duel's Context, so that their calls reach this one
    // controller.
    duel_->Builder->Context = duel_->Context;
    // The level's 120-unit pitch shrunk to 1.2, as the scene's board does.
    duel_->Builder->transform()->localScale = {0.01f, 0.01f, 1};
    GameObject* go = GameObject::Create("Pirate");
    go->transform()->set_position({3, -2, 0});
    Pirate* pirate = MakePirate<Pirate>(go);
    auto* col = go->AddComponent<CircleCollider2D>();
    col->isTrigger = true;
    // Starts disabled; the pirate enables it for its run and disables it at the end.
    col->set_enabled(false);
    pirate->Col = col;
    pirate->lvl = duel_->Builder;
    pirate->Context = duel_->Context;
    duel_->Pirate = pirate;
    duel_->PirateBar = pirate->PirateBar;
    player().RunFor(2);
    return pirate;
  }
  // Covers markable cells until only `left` stay markable.
  void LeaveMarkable(int left) {
    // The list is taken once, before any cell is covered, and its first `left` cells are spared.
    // If there are no more than that, nothing is covered. `left` may not be negative: as a size_t
    // it would become huge and the loop would cover nothing.
    std::vector<HoleController2*> markable = duel_->Builder->GetCanDigHole();
    for (size_t i = left; i < markable.size(); ++i) markable[i]->CoverHole();
  }

  testing_support::TempFolder assets_;
  PlayerConfig config_;
  GameController2* duel_ = nullptr;
  int throws_ = 0;
};

struct Turn {
  uint32_t seed;
  int markable;  // -1: the whole board
};

// Seeds 1 to 3 play on the whole board. Seeds 4 and 5 leave two cells and one, so that the die can
// throw more shovels than there are cells to mark.
TEST_F(PirateTest, TurnMarksRandomCellsRunsDigsAndHandsBackAfterTheFlights) {
  const Turn turns[] = {{1, -1}, {2, -1}, {3, -1}, {4, 2}, {5, 1}};
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.seed);
    Pirate* pirate = BeachDuel(turn.seed);
    if (turn.markable >= 0) LeaveMarkable(turn.markable);
    const std::vector<HoleController2*> before = duel_->Builder->GetCanDigHole();
    ASSERT_EQ(throws_, 1) << "the hero's first die";
    EXPECT_TRUE(pirate->Animator->skeleton().flipX()) << "standing still";
    pirate->Dig();
    // Stops 0.05 s short of the marking, when the die has landed and its shovels are counted but
    // not yet spent. The 0.1 s run further down then carries the turn just past it.
    player().RunFor(Pirate::kMarkDelay - 0.05f);
    const int shovels = pirate->CanDigHole;
    EXPECT_GE(shovels, 1);
    EXPECT_LE(shovels, 4);
    EXPECT_EQ(pirate->PirateBar->_Bar->childCount(), shovels);
    EXPECT_EQ(throws_, 2) << "the pirate's own die";
    player().RunFor(0.1f);

    std::vector<HoleController2*> marked;
    for (HoleController2* cell : before)
      if (cell->isMarked) marked.push_back(cell);
    // With one cell left and three shovels thrown, for example, one cell is marked.
    EXPECT_EQ(static_cast<int>(marked.size()), std::min<int>(shovels, before.size()));
    // The same total over the whole board means that no cell outside `before` was marked.
    EXPECT_EQ(static_cast<int>(duel_->Builder->MarkedCells().size()),
              static_cast<int>(marked.size()))
        << "only markable cells";
    // Shovels that found no cell are gone as well, not kept for the next turn.
    EXPECT_EQ(pirate->CanDigHole, 0);
    EXPECT_TRUE(pirate->Col->enabled());
    // Noted before the run, so that the check at the end goes by the state in which the pirate
    // found the cells.
    std::set<HoleController2*> underStone;
    for (HoleController2* cell : marked)
      if (cell->UnderStone) underStone.insert(cell);

    // The hand back clears the pirate's reaction flag as it starts.
    duel_->hintsTreasurePR = true;
    float prevX = pirate->transform()->position().x;
    // The time limit ends the loop if the run never does; the check after it then fails instead of
    // the test hanging.
    while (pirate->Col->enabled() && player().time().time < 60) {
      player().Step();
      const float x = pirate->transform()->position().x;
      // A step to the right requires the flip to be off. Steps to the left and pauses are not
      // restricted.
      EXPECT_TRUE(x <= prevX || !pirate->Animator->skeleton().flipX()) << "moving right";
      prevX = x;
      // The flag may be cleared in the step that ends the run, but not while the collider is still
      // enabled.
      EXPECT_TRUE(!pirate->Col->enabled() || duel_->hintsTreasurePR) << "handed back early";
    }
    EXPECT_FALSE(pirate->Col->enabled());
    EXPECT_FALSE(duel_->hintsTreasurePR);
    EXPECT_EQ(pirate->Animator->state().GetCurrent(0)->animationName(), "SitDown");
    // A marked cell that lay under a stone is not dug by this run; the other marked cells are.
    for (HoleController2* cell : marked) EXPECT_EQ(cell->isDiged, !underStone.contains(cell));

    // The next hero die comes only once every dug piece's flight has landed.
    while (throws_ == 2 && player().time().time < 90) player().Step();
    // The hero's first die, the pirate's and the hero's next one make three.
    EXPECT_EQ(throws_, 3);
    // An entry may be null once its flight is over, which counts as landed.
    for (const auto& flight : duel_->flyToSlot) EXPECT_FALSE(flight && flight->IsActive());
    EXPECT_EQ(duel_->digTreasureRuvo, 0) << "the pirate digs for itself";
    EXPECT_EQ(pirate->PirateBar->_Bar->childCount(), 0);
  }
}

TEST_F(PirateTest, PieceDugByThePirateScoresForItAndTheTurnEndsOnceItHasLanded) {
  Pirate* pirate = BeachDuel();
  // The smallest piece, its every cell left as the only markable ones.
  std::map<TreasureController2*, std::vector<HoleController2*>> pieces;
  // Groups the cells that can be marked by the piece they belong to. The map is ordered by
  // address, so which of two equally small pieces is chosen may differ between runs.
  for (const auto& cell : duel_->Builder->board)
    if (cell->Treasure && cell->CanMark()) pieces[cell->Treasure.get()].push_back(cell.get());
  ASSERT_FALSE(pieces.empty());
  const auto smallest = std::min_element(pieces.begin(), pieces.end(), [](auto& a, auto& b) {
    return a.second.size() < b.second.size();
  });
  const std::vector<HoleController2*> cells = smallest->second;
  // The pirate gets four shovels below, so a larger piece could not come up in one turn.
  ASSERT_LE(cells.size(), 4u);
  // Leaves the random choice nothing but the piece's own cells, which makes the outcome certain
  // whatever the seed.
  for (const auto& cell : duel_->Builder->board)
    if (std::find(cells.begin(), cells.end(), cell.get()) == cells.end()) cell->CoverHole();
  // Sets the shovels by hand and starts the run directly, so the pirate throws no die: throws_
  // stays at 1 until the hero's next one.
  pirate->CanDigHole = 4;
  pirate->StartDig();
  while (pirate->Col->enabled() && player().time().time < 30) player().Step();
  for (HoleController2* cell : cells) EXPECT_TRUE(cell->isDiged);
  ASSERT_FALSE(duel_->flyToSlot.empty());
  // The run is over but the piece has not landed, and the check of throws_ after this shows that
  // the turn waits for it.
  EXPECT_TRUE(duel_->flyToSlot.back()->IsActive()) << "the piece is still flying";
  EXPECT_EQ(throws_, 1);
  while (throws_ == 1 && player().time().time < 30) player().Step();
  EXPECT_EQ(throws_, 2) << "the hero's next die";
  EXPECT_FALSE(duel_->flyToSlot.back()->IsActive());
  EXPECT_EQ(duel_->digTreasureRuvo, 0);
  EXPECT_GT(duel_->digTreasurePirate, 0);
}

TEST_F(PirateTest, NoMarkableCellEndsTheRunAtOnceAndLosesTheShovels) {
  Pirate* pirate = BeachDuel(7);
  LeaveMarkable(0);
  pirate->CanDigHole = 3;
  pirate->StartDig();
  EXPECT_EQ(pirate->runDuration(), 0);
  EXPECT_EQ(pirate->CanDigHole, 0);
  // Set after StartDig, so finding it cleared one step later shows that the hand back came in that
  // step.
  duel_->hintsTreasurePR = true;
  player().Step();
  EXPECT_FALSE(pirate->Col->enabled());
  EXPECT_FALSE(duel_->hintsTreasurePR) << "handed back";
  EXPECT_TRUE(duel_->Builder->MarkedCells().empty());
}

// From an idle the call must leave the track alone; from the sitting loop it switches to
// "StandUp".
TEST_F(PirateTest, StandsUpOnlyFromSitting) {
  Pirate* pirate = BeachDuel(8);
  AnimationState& state = pirate->Animator->state();
  state.SetAnimation(0, "Idle2", false);
  pirate->StandUp();
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "Idle2");
  state.SetAnimation(0, "SitDownCycle", true);
  pirate->StandUp();
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "StandUp");
}

// Borrows the assets and MakePirate, but plays against a fake turn and a sea board instead of a
// whole duel, so duel_ stays null and LeaveMarkable cannot be used here.
class SeaPirateTest : public PirateTest {
 protected:
  Pirate3* SeaPirate() {
    StartPlayer(config_);
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 2);
    Resources::RegisterTemplate("BarUnit", [](GameObject&) {});
    RegisterDie<Dice3, DiceShovel3>("Dice3", &throws_);
    board_ = GameObject::Create("Board")->AddComponent<LevelBuilder3>();
    // CurrentLevel is set before this, as Load takes no level number.
    board_->Load();
    Pirate3* pirate = MakePirate<Pirate3>(GameObject::Create("Pirate3"));
    pirate->skeletonNewPirate = GameObject::Create("Portrait")->AddComponent<SkeletonAnimation>();
    pirate->skeletonNewPirate->skeletonDataName = "pirate";
    pirate->lvl = board_;
    FakeDuelTurn* turn = FakeDuelTurn::Running();
    // Has to be the name under which the die template was registered above.
    turn->die = "Dice3";
    turn->barPosition = [](bool isRuvo) { return Vector3(isRuvo ? -5 : 5, 4); };
    // Passes each shovel of the die on to the pirate, which counts them in CanDigHole.
    turn->addPirateShovel = [pirate] { pirate->AddShovel(); };
    pirate->Context = turn->context;
    pirate->CannonPirate = MakeCannon();
    player().Step();
    return pirate;
  }
  // The pirate's cannon on the board, holding its fire so that the boxes it was told to fire at
  // stay to be counted.
  Cannon* MakeCannon() {
    GameObject* go = GameObject::Create("CannonPirate");
    auto* cannon = go->AddComponent<Cannon>();
    cannon->CannonAnimator = go->AddComponent<SkeletonAnimation>();
    cannon->CannonAnimator->skeletonDataName = "pirate";
    cannon->CannonEnd = go->transform();
    cannon->Board = board_;
    cannon->set_enabled(false);
    return cannon;
  }
  static int Targets(Pirate3* pirate) {
    return static_cast<int>(pirate->CannonPirate->needBreak.size());
  }

  LevelBuilder3* board_ = nullptr;
};

// Four shovels meet two free boxes: two are marked and fired at, and two stay with the pirate. The
// beach pirate loses such leftovers.
TEST_F(SeaPirateTest, KeepsShovelsNoBoxTookAndFires) {
  Pirate3* pirate = SeaPirate();
  std::vector<HoleController3*> markable = board_->GetCanMarkHole();
  for (size_t i = 2; i < markable.size(); ++i) markable[i]->CoverHole();
  pirate->CanDigHole = 4;
  pirate->StartDig();
  EXPECT_EQ(board_->GetCanDigHoles().size(), 2u);
  EXPECT_EQ(pirate->CanDigHole, 2);
  EXPECT_EQ(Targets(pirate), 2) << "fired at both marked boxes";
  // The bar is read a frame later, once its units match the two shovels kept.
  player().Step();
  EXPECT_EQ(pirate->PirateBar->_Bar->childCount(), 2);
}

// The board is left whole, so each of the one to four shovels finds a box and none is left over.
TEST_F(SeaPirateTest, TurnThrowsItsDieAndMarksWhatLanded) {
  Pirate3* pirate = SeaPirate();
  pirate->Dig();
  player().RunFor(Pirate3::kMarkDelay - 0.05f);
  const int shovels = pirate->CanDigHole;
  EXPECT_GE(shovels, 1);
  EXPECT_LE(shovels, 4);
  player().RunFor(0.1f);
  EXPECT_EQ(static_cast<int>(board_->GetCanDigHoles().size()), shovels);
  EXPECT_EQ(pirate->CanDigHole, 0);
  EXPECT_EQ(Targets(pirate), shovels) << "fired at every marked box";
}

TEST_F(SeaPirateTest, PortraitTalksWithTheFirstFourAndRestsAfterTheLine) {
  Pirate3* pirate = SeaPirate();
  AnimationState& portrait = pirate->skeletonNewPirate->state();
  std::set<std::string> seen;
  // Sixty draws make a missed clip very unlikely: with even odds among four, about one run in
  // several million. Comparing whole sets also fails on any clip beyond the four.
  for (int i = 0; i < 60; ++i) {
    pirate->StartDig();
    seen.insert(portrait.GetCurrent(0)->animationName());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"active_talk_1", "active_talk_2", "active_talk_3",
                                         "active_talk_4"}));
  // Long enough for the spoken line to end, after which the portrait must be back at rest.
  player().RunFor(20);
  EXPECT_EQ(portrait.GetCurrent(0)->animationName(), "idle_Pupil_2");
}

TEST_F(PirateTest, StoryCannonFiresOneBallAtItsTarget) {
  StartPlayer(config_);
  Resources::RegisterTemplate("Cannonball",
                              [](GameObject& root) { root.AddComponent<Cannonball>(); });
  GameObject* ship = GameObject::Create("Ship");
  auto* cannon = ship->AddComponent<PirateController>();
  cannon->BoomParticle = GameObject::Create("Boom")->AddComponent<ParticleSystem>();
  GameObject* muzzle = GameObject::Create("CannonEnd", ship->transform());
  muzzle->transform()->set_position({-6, 0, 0});
  cannon->CannonEnd = muzzle->transform();
  GameObject* target = GameObject::Create("Target");
  target->transform()->set_position({2, -1, 0});
  cannon->Shoot(target->transform());
  EXPECT_TRUE(cannon->BoomParticle->isPlaying());
  const auto balls = GameObject::FindObjectsOfType<Cannonball>();
  ASSERT_EQ(balls.size(), 1u);
  // No frame has passed since Shoot, so the ball must still be where it was created.
  EXPECT_NEAR(balls[0]->transform()->position().x, -6, 1e-4) << "from the muzzle";
  player().RunFor(5);
  // Searched for anew, because the pointers in `balls` no longer refer to live objects once the
  // ball is gone.
  EXPECT_TRUE(GameObject::FindObjectsOfType<Cannonball>().empty()) << "gone on arrival";
}

}  // namespace
