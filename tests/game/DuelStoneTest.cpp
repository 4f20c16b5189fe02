// Duel stones on the shipped levels: placed on their footprints by the builders, broken by a dig
// of any cell under them, which frees every cell at once, and gone 2 s later.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/board/LevelBuilder2.h"
#include "game/board/LevelBuilder3.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

namespace {

// Loads shipped levels through the real builders and checks where their stones lie and what a dig
// beneath one does. Loaded makes a board in the context of a FakeDuelTurn, and UnderStone picks a
// covered cell by the size of its stone's footprint. From that cell the tests mark, dig and let
// time run, then look at the cell, its neighbours under the stone and the stone itself. The fake
// answers 0 shovels until told otherwise, so tests that call Mark set shovelCount first.
class DuelStoneTest : public testing_support::PlayerTest {
 protected:
  DuelStoneTest() {
    StartPlayer();
    turn_ = FakeDuelTurn::Running();
  }

  template <typename Builder>
  Builder* Loaded(int level) {
    // Load takes no argument; the builder finds its level in this variable, so it has to be set
    // before the call.
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, level);
    auto* b = engine::GameObject::Create("Board")->AddComponent<Builder>();
    b->Context = turn_->context;
    b->Load();
    return b;
  }
  static int Playing(const std::string& clip) {
    // Counts sources rather than clips: the same clip playing on two sources gives 2. The clip is
    // looked at only when the source is playing.
    int n = 0;
    for (auto* source : engine::GameObject::FindObjectsOfType<engine::AudioSource>())
      n += source->isPlaying() && source->clip->name() == clip;
    return n;
  }
  // The first cell under a stone of `cells` footprint cells.
  template <typename Builder>
  auto* UnderStone(Builder* b, size_t cells) {
    for (const auto& cell : b->board)
      if (cell->Stone && cell->Stone->HoleUnderMe.size() == cells) return cell.get();
    // Both returns must have the same type for the deduced result, which a bare nullptr would not;
    // callers assert that they did not get null.
    return decltype(b->board.front().get())(nullptr);
  }

  FakeDuelTurn* turn_ = nullptr;
};

TEST_F(DuelStoneTest, BuildersLayEveryShippedStoneOnItsPresentCells) {
  const auto masks = FootprintMasks::Load();
  ASSERT_TRUE(masks);
  // A failed assertion inside leaves this lambda only, so the remaining levels are still checked.
  auto check = [&](auto* board, const LvlData& lvl) {
    for (const NodeData& node : lvl.node) {
      if (!node.Enable || !node.HasStone) continue;
      auto* anchor = board->Find(node.Index);
      auto* stone = anchor->Stone.get();
      ASSERT_NE(stone, nullptr);
      const auto offsets =
          FootprintMasks::CoveredOffsets(*masks->Stone(node.typeStone), node.rotationStone);
      // Equal sizes, together with each expected cell pointing at this stone below, show that the
      // footprint is exactly the one from the mask.
      EXPECT_EQ(stone->HoleUnderMe.size(), offsets.size());
      for (Index o : offsets) {
        auto* cell = board->Find(node.Index + o);
        ASSERT_NE(cell, nullptr) << "footprints stay on the board";
        EXPECT_EQ(cell->Stone.get(), stone);
        EXPECT_TRUE(cell->UnderStone);
      }
      // At sea the chain bobs with its anchor box.
      engine::Transform* parent = board->transform();
      // Decided at compile time: a cell type without AnimatedChild keeps the board as the expected
      // parent.
      if constexpr (requires { anchor->AnimatedChild; }) parent = anchor->AnimatedChild.get();
      EXPECT_EQ(stone->transform()->parent(), parent);
      EXPECT_NEAR(stone->transform()->position().x, anchor->transform()->position().x, 1e-4);
      EXPECT_NEAR(stone->transform()->position().y, anchor->transform()->position().y, 1e-4);
      EXPECT_FLOAT_EQ(stone->transform()->position().z, -0.0125f);
      // A quarter turn clockwise for each step of the rotation: 1 gives -90 and 3 gives -270, not
      // wrapped into 0 to 360.
      EXPECT_FLOAT_EQ(stone->transform()->localEulerAngles.z,
                      -90.f * static_cast<int>(node.rotationStone));
    }
    engine::Object::Destroy(board->gameObject());
  };
  int stones = 0;
  for (bool beach : {true, false}) {
    for (int n = 1; n <= 30; ++n) {
      SCOPED_TRACE(JsonLvl::ResourceName(n, beach));
      const auto lvl = JsonLvl::ReadLevel(n, beach);
      // Counted from the level data, so the final check fails if the loops found no stone to test.
      for (const NodeData& node : lvl->node) stones += node.Enable && node.HasStone;
      if (beach)
        check(Loaded<LevelBuilder2>(n), *lvl);
      else
        check(Loaded<LevelBuilder3>(n), *lvl);
      // Destroy takes effect with the next frame, so one is run to clear the old board before the
      // next is built.
      player().Step();
    }
  }
  EXPECT_GT(stones, 0);
}

TEST_F(DuelStoneTest, StonesStartIdle) {
  auto* cell = UnderStone(Loaded<LevelBuilder2>(14), 2);
  ASSERT_NE(cell, nullptr);
  player().Step();
  const auto* idle = cell->Stone->SkeletonAnimator->state().GetCurrent(0);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->animationName(), "Idle");
  EXPECT_FALSE(idle->loop);
}

TEST_F(DuelStoneTest, ACritterOnACellUnderAStoneCostsTheMarkButLeavesTheStone) {
  turn_->shovelCount = [] { return 1; };
  HoleController2* cell = UnderStone(Loaded<LevelBuilder2>(14), 2);
  ASSERT_NE(cell, nullptr);
  cell->Mark();
  // The critter arrives between the mark and the dig. The mark was accepted, so the dig uses it
  // up, yet the stone stays whole and the cell covered.
  cell->TackePlaceInterfere();
  cell->Dig(true);
  EXPECT_FALSE(cell->isMarked);
  EXPECT_TRUE(cell->UnderStone);
  EXPECT_TRUE(cell->Stone);
  EXPECT_EQ(cell->ShovelMark->state().GetCurrent(0)->animationName(), "Idle");
}

TEST_F(DuelStoneTest, ABeachDigUnderAStoneBreaksItAndLeavesTheCellSand) {
  int shovels = 3;
  // Together the two callables behave like a real stock: each accepted mark lowers what the next
  // question is answered, from 3 to 2 to 1.
  turn_->shovelCount = [&] { return shovels; };
  turn_->use1Shovel = [&] { --shovels; };
  HoleController2* cell = UnderStone(Loaded<LevelBuilder2>(14), 2);
  ASSERT_NE(cell, nullptr);
  engine::Ref<StoneController2> stone = static_cast<StoneController2*>(cell->Stone.get());
  // A copy of the list, made before the dig, so the check does not rely on what the breaking stone
  // does with its own.
  const auto footprint = stone->HoleUnderMe;
  cell->Mark();
  EXPECT_EQ(shovels, 2) << "a stone does not refuse the mark";
  EXPECT_TRUE(cell->IsMarked());

  cell->Dig(true);
  EXPECT_EQ(stone->_Animator->CurrentState(), "Fly");
  for (const auto& under : footprint) EXPECT_FALSE(under->UnderStone);
  // The stone takes the whole blow: the mark is used up, but no hole is opened.
  EXPECT_FALSE(cell->isDiged);
  EXPECT_FALSE(cell->isMarked);
  EXPECT_FALSE(cell->HoleShown());
  EXPECT_EQ(cell->ShovelMark->state().GetCurrent(0)->animationName(), "Idle");

  // The stone is still flying off at this point; its cells must not wait for it to be gone.
  cell->Mark();
  EXPECT_EQ(shovels, 1);
  EXPECT_TRUE(cell->IsMarked()) << "the freed cell may be marked again";
  // 1.9 s and then 0.2 s more enclose the two seconds after which the object disappears.
  player().RunFor(1.9f);
  EXPECT_TRUE(stone);
  player().RunFor(0.2f);
  EXPECT_FALSE(stone);
  // The second mark has lasted through the wait, so this dig meets bare ground and opens the hole.
  cell->Dig(true);
  EXPECT_TRUE(cell->isDiged) << "with the stone gone the cell digs";
}

TEST_F(DuelStoneTest, BreakingASeaChainOfTwoBoxesCrashesItAndSoundsOncePerBox) {
  // The sounds are found through the localization storage.
  Kelvo::LocalizationManager::Initialize(
      std::make_shared<Kelvo::Localization::LocalizationResources>(), Languages::Language::English);
  HoleController3* box = UnderStone(Loaded<LevelBuilder3>(16), 2);
  ASSERT_NE(box, nullptr);
  engine::Ref<StoneController3> chain = static_cast<StoneController3*>(box->Stone.get());
  // The pirate's mark goes through although the fake still answers 0 shovels.
  box->PiratMark();
  box->Dig(false);
  player().Step();
  // One source per covered box, so two play the same clip at once.
  EXPECT_EQ(Playing("Explode Chain of Box"), 2);
  EXPECT_EQ(Playing("Explode Box"), 0) << "the box itself is not dug";
  EXPECT_FALSE(box->isDiged);
  EXPECT_TRUE(chain->Dust->isPlaying());
  for (const auto& under : chain->HoleUnderMe) EXPECT_FALSE(under->UnderStone);
  player().RunFor(0.35f);
  // The picture has faded out by 0.35 s, while the object itself stays until about two seconds
  // after the dig.
  EXPECT_FLOAT_EQ(chain->SpriteStone->color.a, 0);
  player().RunFor(1.7f);
  EXPECT_FALSE(chain);
}

}  // namespace
