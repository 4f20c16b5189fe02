// Duel pieces: placed on every cell of their turned footprint, come up once every distinct
// cell is dug, fly to the digger's slot and pay the reward on landing.
#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/board/LevelBuilder2.h"
#include "game/board/LevelBuilder3.h"
#include "game/host/PumbleGame.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

namespace {

// Offsets count from the middle of the mask: {0, 0} sets row 3, column 3, and {0, 1} sets row 3,
// column 4. Neither coordinate may be below -3, or the index turns negative.
ArrayLayout MaskOf(const std::vector<Index>& offsets) {
  ArrayLayout mask;
  // Gives each row its full width first, since the writes below index into it without growing it.
  for (auto& r : mask.rows) r.row.assign(ArrayLayout::kSize, false);
  for (Index o : offsets) mask.rows[o.x + 3].row[o.y + 3] = true;
  return mask;
}

class PieceTest : public testing_support::PlayerTest {
 protected:
  // The fake turn comes before the board because the board takes its Context from it, and the
  // context and size are set before Generate builds the cells.
  PieceTest() {
    StartPlayer();
    turn_ = FakeDuelTurn::Running();
    b_ = engine::GameObject::Create("Board")->AddComponent<LevelBuilder2>();
    b_->Context = turn_->context;
    b_->SizeField = {3, 3};
    b_->Offset = 1;
    b_->Generate();
  }
  // Points each covered cell at the piece, as a loaded level does. The cells come from
  // GetSelectedIndex and not from `offsets`, so an empty footprint still links its anchor. With
  // the default anchor, {0, 1} links cell (1, 2); anchor plus offset must stay on the 3 by 3
  // board.
  TreasureController2* Bury(TypeTreasure type, const std::vector<Index>& offsets,
                            Index at = {1, 1}) {
    auto* piece = TreasureController2::Create(b_->Find(at), type, MaskOf(offsets), Rotation::Up);
    for (Index o : piece->GetSelectedIndex()) b_->Find(at + o)->Treasure = piece;
    return piece;
  }
  void DigCell(Index at) {
    b_->Find(at)->PiratMark();
    b_->Find(at)->Dig(true);
  }
  FakeDuelTurn* turn_ = nullptr;
  LevelBuilder2* b_ = nullptr;
};

TEST_F(PieceTest, EveryShippedPieceAndStoneTemplateCoversSomeCell) {
  const auto masks = FootprintMasks::Load();
  ASSERT_TRUE(masks);
  // Both loops begin at 1, so the enum value 0 is not asked for a template.
  for (int t = 1; t < kTypeTreasureCount; ++t) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(masks->Treasure(static_cast<TypeTreasure>(t))->CoveredOffsets().empty());
  }
  for (int t = 1; t < kTypeStoneCount; ++t) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(masks->Stone(static_cast<TypeStone>(t))->CoveredOffsets().empty());
  }
}

// Calls the piece's Dig directly, cell by cell. With two cells the count goes to 1, stays at 1 for
// the repeated cell, and the second distinct cell completes the piece, which makes Dig return
// true.
TEST_F(PieceTest, ComesUpOnlyWhenEveryDistinctCellIsDug) {
  auto* piece = Bury(TypeTreasure::Sword, {{0, 0}, {0, 1}});
  EXPECT_FALSE(piece->Dig(b_->Find({1, 1}), true));
  EXPECT_FALSE(piece->Dig(b_->Find({1, 1}), true)) << "the same cell counts once";
  EXPECT_EQ(piece->countDigHole, 1);
  EXPECT_TRUE(piece->Dig(b_->Find({1, 2}), true));
  EXPECT_TRUE(b_->Find({1, 1})->extractedTreasure);
  EXPECT_FALSE(b_->Find({1, 2})->Treasure);
}

TEST_F(PieceTest, FliesToTheDiggersSlotAndPaysOnLanding) {
  int ruvo = 0, pirate = 0;
  turn_->dugUpCoin = [&](bool isRuvoDig) { ++(isRuvoDig ? ruvo : pirate); };
  turn_->panPosition = [](bool isRuvoDig) { return engine::Vector3{isRuvoDig ? -5.f : 5.f, 0, 0}; };
  // A Ref, because the piece is destroyed on landing: the Ref then tests false, where a raw
  // pointer would dangle.
  engine::Ref<TreasureController2> coin = Bury(TypeTreasure::Coin, {{0, 0}});
  DigCell({1, 1});
  player().RunFor(1);
  EXPECT_TRUE(coin);
  EXPECT_EQ(ruvo, 0) << "paid on landing";
  // By 2.5 s after the dig the flight is over, and the callback must have run once, with true for
  // the digger.
  player().RunFor(1.5f);
  EXPECT_FALSE(coin);
  EXPECT_EQ(ruvo, 1);
  EXPECT_EQ(pirate, 0);
}

// With no offset set, the footprint falls back to the anchor alone, so a single dig completes the
// piece.
TEST_F(PieceTest, AnEmptyFootprintStillComesUpAtItsAnchor) {
  auto* piece = Bury(TypeTreasure::Sword, {});
  EXPECT_EQ(piece->GetSelectedIndex(), std::vector<Index>({{0, 0}}));
  EXPECT_TRUE(piece->Dig(b_->Find({1, 1}), false));
}

TEST_F(PieceTest, TheFirstBonusShovelIsExplainedBeforeItFlies) {
  turn_->host = engine::GameObject::Create("Pumble")->AddComponent<PumbleGame>();
  engine::PlayerPrefs::SetInt("shovelCount", 8);
  // Two bonuses on separate cells: the first sets hintsS, the second finds it already set. Both
  // must land within their 2.5 s, taking the count from 8 to 9 and then 10.
  for (Index at : {Index(1, 1), Index(0, 0)}) {
    SCOPED_TRACE(at.x);
    engine::Ref<TreasureController2> bonus = Bury(TypeTreasure::BonusShovel, {{0, 0}}, at);
    DigCell(at);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("hintsS"), 1);
    player().RunFor(2.5f);
    EXPECT_FALSE(bonus);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("shovelCount"), 10);
}

TEST_F(PieceTest, TheFirstBonusShovelFliesWhenALaterLineCutsItsExplanation) {
  // The shipped English voice clips, so the explanation really plays for its 3.25 s.
  Kelvo::LocalizationManager::Initialize(
      std::make_shared<Kelvo::Localization::LocalizationResources>(), Languages::Language::English);
  auto* host = engine::GameObject::Create("Pumble")->AddComponent<PumbleGame>();
  turn_->host = host;
  engine::PlayerPrefs::SetInt("shovelCount", 8);
  engine::Ref<TreasureController2> bonus = Bury(TypeTreasure::BonusShovel, {{0, 0}});
  DigCell({1, 1});
  player().RunFor(1);
  ASSERT_TRUE(Kelvo::AudioController::IsSoundPlaying("hp - 18", Kelvo::StreamGroup::VOICE));
  // Cuts the explanation 1 s into its 3.25 s. The flight may not depend on that line playing to
  // its end, or the shovel would never be paid.
  host->Speak("hp - 10");
  // The rest of the explanation's length, then the 2 s flight.
  player().RunFor(2.25f + 2.2f);
  EXPECT_FALSE(bonus);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("shovelCount"), 9);
}

TEST_F(PieceTest, ShippedLevelsPointEveryFootprintCellAtItsPiece) {
  const auto masks = FootprintMasks::Load();
  for (bool beach : {true, false}) {
    SCOPED_TRACE(beach);
    // Load takes no level number, so the level is set in the buffer first; it has to match the one
    // given to ReadLevel.
    Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, 1);
    const auto lvl = JsonLvl::ReadLevel(1, beach);
    // A generic lambda, since the beach and sea boards are different types.
    auto check = [&](auto* board) {
      board->Load();
      int pieces = 0;
      for (const NodeData& node : lvl->node) {
        if (!node.Enable || !node.HasTreasure) continue;
        ++pieces;
        auto* piece = board->Find(node.Index)->Treasure.get();
        ASSERT_NE(piece, nullptr);
        // The expected cells are worked out from the level file and the masks, turned by the
        // node's rotation, and then compared with what the board linked.
        for (Index o : FootprintMasks::CoveredOffsets(*masks->Treasure(node.typeTreasure),
                                                      node.rotationTreasure))
          EXPECT_EQ(board->Find(node.Index + o)->Treasure.get(), piece);
      }
      // Without this a level that yielded no pieces would pass with nothing checked.
      EXPECT_GT(pieces, 0);
    };
    if (beach)
      check(engine::GameObject::Create("B")->AddComponent<LevelBuilder2>());
    else
      check(engine::GameObject::Create("S")->AddComponent<LevelBuilder3>());
  }
}

}  // namespace
