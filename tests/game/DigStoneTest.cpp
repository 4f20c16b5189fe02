// Dig-mode stones on a small board laid out by hand: lifting by digging the border within one
// turn, pieces beside them, the diamond-shovel dialog and the first-time explanation.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/cells/HoleController.h"
#include "game/host/PumbleGame.h"
#include "game/stones/DiamondShovelUseDialog.h"
#include "game/stones/StoneController.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

namespace {

// Lays stones on a small board of real HoleController cells and checks when they give those cells
// back. The constructor starts the player, a FakeDigTurn answering from a constant and from
// PlayerPrefs, and nine cells that share the turn's context. Tests then lay stones with Lay, dig
// their surroundings with DigCells, and call Wash where the digging of a turn is to be forgotten.
// The outcome is read from the cells through At and from the stone itself, held in a Ref where a
// test waits for it to be destroyed.
class DigStoneTest : public testing_support::PlayerTest {
 protected:
  // A board of 3 rows by 3 columns, 10 units a cell, row 0 at the top.
  DigStoneTest() {
    StartPlayer();
    // Counts the stone explanation as already given, so that it stays out of the other tests; the
    // last test sets this back to 0 before it lays its stone.
    engine::PlayerPrefs::SetInt("hintsStone", 1);
    turn_ = FakeDigTurn::Running();
    // A constant far above the nine cells, so no mark is refused for want of a shovel; use1Shovel
    // stays unset, so marking lowers nothing.
    turn_->shovelCount = [] { return 99; };
    // The diamond shovels live in PlayerPrefs: a test sets the stock there and reads back from the
    // same key what a dialog has spent.
    turn_->diamondShovelCount = [] { return engine::PlayerPrefs::GetInt("diamondShovel"); };
    turn_->diamondShovelUsed = [] {
      engine::PlayerPrefs::SetInt("diamondShovel",
                                  engine::PlayerPrefs::GetInt("diamondShovel") - 1);
    };
    auto* board = engine::GameObject::Create("Board");
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        auto* go = engine::GameObject::Create("Hole", board->transform());
        // Columns run to the right and rows downward, so cell {2, 1} sits at (10, -20).
        go->transform()->localPosition = {10.f * j, -10.f * i, 0};
        auto* cell = go->AddComponent<HoleController>();
        cell->Index = {i, j};
        cell->Context = turn_->context;
        auto* cross = engine::GameObject::CreateUI("Cross", go->transform());
        cross->SetActive(false);
        cell->ImageCros = cross->AddComponent<engine::Image>();
        cells_.push_back(cell);
      }
    }
    masks_ = *FootprintMasks::Load();
  }
  // Gives null for an index off the board. SetStone and SetTreasure get the same lookup, so a
  // neighbour outside the board comes back as null.
  HoleController* At(Index at) {
    for (HoleController* cell : cells_)
      if (cell->Index == at) return cell;
    return nullptr;
  }
  // The stone just laid is the last one in its anchor cell's list. The plain pointer returned does
  // not notice the stone's end, so a test that outlives the stone must put it in a Ref.
  StoneController* Lay(Index at) {
    At(at)->SetStone(TypeStone::StoneSimple, Rotation::Up, masks_,
                     [this](Index i) { return At(i); });
    return At(at)->Stone.back().get();
  }
  // Finishes one cell before it starts the next, so an index given twice is marked and dug a
  // second time.
  void DigCells(std::initializer_list<Index> at) {
    for (Index i : at) {
      At(i)->Mark();
      At(i)->Dig();
    }
  }
  void Wash() {
    for (HoleController* cell : cells_) cell->Swamp();
  }

  FakeDigTurn* turn_ = nullptr;
  std::vector<HoleController*> cells_;
  FootprintMasks masks_;
};

TEST_F(DigStoneTest, LiftsOnlyWhenItsWholeBorderIsDugInOneTurn) {
  engine::Ref<StoneController> stone = Lay({0, 1});
  // Above {0, 1} the board ends, which leaves {0, 0}, {0, 2} and {1, 1}.
  EXPECT_EQ(stone->NeedDig, 3) << "an edge stone has three border cells";
  EXPECT_TRUE(At({0, 1})->UnderStone);
  DigCells({{0, 0}, {0, 2}});
  // Two of three are dug when the wash comes, so the dig of {1, 1} after it is the first of three
  // again, not the third.
  Wash();
  DigCells({{1, 1}});
  EXPECT_TRUE(At({0, 1})->UnderStone) << "the wash made it forget the first two";
  // A covered cell refuses the mark; the same call after the stone has let go is accepted.
  At({0, 1})->Mark();
  EXPECT_FALSE(At({0, 1})->isMarked);

  player().RunFor(3);
  // {1, 1} still counts, as no wash came since. The first dig of {0, 0} makes two and the second
  // must add nothing, or the stone would lift here instead of at {0, 2}.
  DigCells({{0, 0}, {0, 0}});
  EXPECT_TRUE(At({0, 1})->UnderStone) << "a hole dug twice counts once";
  DigCells({{0, 2}});
  EXPECT_FALSE(At({0, 1})->UnderStone) << "three in one turn";
  At({0, 1})->Mark();
  EXPECT_TRUE(At({0, 1})->isMarked) << "its cell is free at once";
  EXPECT_TRUE(log_.Contains("rock dig"));
  // The cell is free long before the stone's object goes, which takes about two seconds more.
  player().RunFor(2.1f);
  EXPECT_FALSE(stone);
}

TEST_F(DigStoneTest, ABorderCellSharedByTwoStonesCountsForBoth) {
  engine::Ref<StoneController> left = Lay({0, 0});
  engine::Ref<StoneController> right = Lay({0, 2});
  EXPECT_EQ(left->NeedDig, 2);
  // {0, 1} borders both stones. Together with {1, 0} it completes the left stone's two, while the
  // right one stands at one of two until {1, 2} is dug.
  DigCells({{0, 1}, {1, 0}});
  EXPECT_FALSE(At({0, 0})->UnderStone);
  EXPECT_EQ(right->digHole, 1);
  DigCells({{1, 2}});
  EXPECT_FALSE(At({0, 2})->UnderStone);
}

TEST_F(DigStoneTest, APieceComingUpFromABorderCellLowersNeedDig) {
  StoneController* stone = Lay({0, 1});
  At({1, 1})->SetTreasure(TypeTreasure::Coin, Rotation::Up, masks_,
                          [this](Index i) { return At(i); });
  // The coin comes up instead of a plain hole, so the stone needs one dig fewer, 2 instead of 3,
  // and digHole stays at 0.
  DigCells({{1, 1}});
  EXPECT_EQ(stone->NeedDig, 2);
  EXPECT_EQ(stone->digHole, 0);
  // The wash clears dug holes but does not bring NeedDig back to 3, so the two remaining border
  // cells are enough.
  Wash();
  DigCells({{0, 0}, {0, 2}});
  EXPECT_FALSE(At({0, 1})->UnderStone);
}

TEST_F(DigStoneTest, TheDiamondShovelDialogOffersBuyingOrUseAndSpendsOneDiamondOnce) {
  StoneController* stone = Lay({1, 1});
  StoneController* other = Lay({2, 0});
  for (StoneController* s : {stone, other}) {
    auto* go = engine::GameObject::CreateUI("Dialog", s->transform());
    s->Dialog = go->AddComponent<DiamondShovelUseDialog>();
    s->Dialog->DialogImage = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateUI("Image", go->transform())->transform());
    s->Dialog->DialogBuy = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateUI("Buy", go->transform())->transform());
    go->SetActive(false);
  }
  DiamondShovelUseDialog* dialog = stone->Dialog.get();
  auto shown = [](const engine::Ref<engine::RectTransform>& panel) {
    return panel->gameObject()->activeInHierarchy();
  };
  auto tap = [this](StoneController* s) {
    player().TapWorld(s->transform()->position().xy());
    player().Step();
  };
  // No diamond shovel is stored yet, so the tap brings up the buying panel.
  tap(stone);
  EXPECT_TRUE(shown(dialog->DialogBuy));
  EXPECT_FALSE(shown(dialog->DialogImage));

  engine::PlayerPrefs::SetInt("diamondShovel", 2);
  tap(stone);
  // Opens the second stone's dialog while there is still stock; it stays open for the check at
  // zero further down. The first dialog must stay up beside it.
  tap(other);
  EXPECT_TRUE(shown(dialog->DialogImage));
  EXPECT_FALSE(shown(dialog->DialogBuy));
  dialog->Use();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("diamondShovel"), 1);
  EXPECT_FALSE(At({1, 1})->UnderStone) << "freed at once";
  // The stone's object is still there after it was freed, so its dialog can be used again; the
  // stock must stay at 1.
  dialog->Use();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("diamondShovel"), 1) << "the smashed stone costs once";

  engine::PlayerPrefs::SetInt("diamondShovel", 0);
  other->Dialog->Use();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("diamondShovel"), 0)
      << "an open dialog spends none it lacks";
  EXPECT_TRUE(At({2, 0})->UnderStone);
}

TEST_F(DigStoneTest, TheDialogOpensBelowAStoneHighOnTheScreenAndAboveItOtherwise) {
  auto* eye = engine::GameObject::Create("Camera");
  eye->set_tag("MainCamera");
  eye->AddComponent<engine::Camera>()->orthographicSize = 10;
  auto* go = engine::GameObject::CreateUI("Dialog");
  auto* dialog = go->AddComponent<DiamondShovelUseDialog>();
  dialog->DialogImage = static_cast<engine::RectTransform*>(
      engine::GameObject::CreateUI("Image", go->transform())->transform());
  dialog->UpPosY = 300;
  dialog->DownPosY = -300;
  // With an orthographic size of 10 the view reaches from -10 to 10. A height of 2 already counts
  // as high and puts the panel below at -300, while 0 and -8 put it above at 300.
  for (auto [y, expected] : {std::pair{2.f, -300.f}, {0.f, 300.f}, {-8.f, 300.f}}) {
    SCOPED_TRACE(y);
    go->transform()->set_position({0, y, 0});
    player().Step();
    EXPECT_EQ(dialog->DialogImage->anchoredPosition.y, expected);
  }
}

TEST_F(DigStoneTest, TheFirstStoneIsExplainedAfterThreeSecondsThenItsBorderFlashes) {
  engine::PlayerPrefs::SetInt("hintsStone", 0);
  auto* host = engine::GameObject::Create("Pumble")->AddComponent<PumbleGame>();
  turn_->host = host;
  Lay({0, 1});
  // Marks a border cell before the speech is due, so the explanation has to come even with a mark
  // already on the board.
  At({1, 1})->Mark();
  player().RunFor(2.9f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("hintsStone"), 0);
  // At 2.9 s nothing was stored; the preference turns 1 after the speech, for which up to five
  // more seconds are allowed.
  player().RunUntil([] { return engine::PlayerPrefs::GetInt("hintsStone") == 1; }, 5);
  EXPECT_FALSE(host->IsSpeaking()) << "set only when the speech has ended";
  EXPECT_FALSE(At({0, 0})->ImageCros->gameObject()->activeSelf());
  player().RunFor(1.1f);
  EXPECT_TRUE(At({0, 0})->ImageCros->gameObject()->activeSelf());
  // Marked while the border is flashing: two seconds later the unmarked {0, 0} has lost its cross,
  // but {0, 2} must keep the one that now shows its mark.
  At({0, 2})->Mark();
  player().RunFor(2);
  EXPECT_FALSE(At({0, 0})->ImageCros->gameObject()->activeSelf());
  EXPECT_TRUE(At({0, 2})->ImageCros->gameObject()->activeSelf()) << "a mark keeps its cross";
}

}  // namespace
