// The level editor in its own scene on a real Player: the grid's operations as its controls and
// taps drive them, the files it writes into the levels folder, and the reasons it shows for
// refused edits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Resources.h"
#include "game/editor/LevelEditorControls.h"
#include "game/editor/LevelEditorScene.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/MainEditorLevelController.h"
#include "game/levels/JsonLvl.h"
#include "game/levels/LevelsFolder.h"
#include "game/pieces/TreasureController.h"
#include "tests/support/PlayerTest.h"

namespace {

using Tool = LevelEditorControls::Tool;

// Reads the bytes as they are, with no line-end conversion, since one test compares whole files
// byte for byte. A file that cannot be opened gives an empty string.
std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class LevelEditorTest : public testing_support::PlayerTest {
 protected:
  // The scene has to be registered before it can be loaded by name. Frames are then stepped for up
  // to a second until its controls exist, because the pointers taken below would otherwise be
  // null.
  LevelEditorTest() {
    engine::SceneCatalog::Register(kLevelEditorScene, BuildLevelEditorScene);
    engine::SceneManager::LoadScene(kLevelEditorScene);
    player().RunUntil([] { return engine::GameObject::FindObjectOfType<LevelEditorControls>(); },
                      1);
    controls_ = engine::GameObject::FindObjectOfType<LevelEditorControls>();
    editor_ = engine::GameObject::FindObjectOfType<LevelGenerator>();
    player().Step();
  }

  // The first number is the row and the second the column: (0, 1) is the second cell of the top
  // row, and (-1, 4) lies above the board.
  Node* At(int x, int y) const { return editor_->Find({x, y}); }
  // A tap on the cell's place on the screen, as a child's finger gives it.
  void Tap(int x, int y) {
    // Cells are found by object name, "Node 2,5" for row 2 and column 5. An assertion failing here
    // leaves this helper only, and the test itself goes on.
    ASSERT_TRUE(player().TapObject("Node " + std::to_string(x) + "," + std::to_string(y)));
    // A frame is stepped so that the tap has taken effect before the caller looks at the cell or
    // the status line.
    player().Step();
  }
  void Click(const std::string& button) {
    ASSERT_TRUE(player().TapObject(button)) << button;
    player().Step();
  }
  // Both kinds are set on every call, so an argument left out goes back to Sword or StoneSimple
  // and nothing carries over from an earlier call. The tool is chosen last, with its kinds in
  // place.
  void Use(Tool tool, TypeTreasure piece = TypeTreasure::Sword,
           TypeStone stone = TypeStone::StoneSimple) {
    controls_->piece = piece;
    controls_->stone = stone;
    controls_->ChooseTool(tool);
  }
  std::string Saved(int level, bool beach) const {
    return Slurp(LevelsFolder::Path() / JsonLvl::FileName(level, beach));
  }
  // Parses what was really written to disk and not the editor's own state. Text that is not a
  // level gives an empty optional, so callers that dereference it at once rely on a Save having
  // succeeded.
  std::optional<LvlData> Reread(int level, bool beach) const {
    return JsonLvl::ParseLevel(Saved(level, beach), "saved");
  }
  // The result points into lvl, so the caller has to keep the level in a variable while using it.
  // A missing entry is recorded as a failure and a static blank one is returned, which keeps the
  // reference valid.
  static const NodeData& Entry(const LvlData& lvl, Index at) {
    for (const NodeData& node : lvl.node)
      if (node.Index == at) return node;
    static const NodeData none;
    ADD_FAILURE() << "no entry " << at.x << "," << at.y;
    return none;
  }

  LevelEditorControls* controls_ = nullptr;
  LevelGenerator* editor_ = nullptr;
};

TEST_F(LevelEditorTest, TheSceneHoldsItsCatalogueAndANewGrid) {
  ASSERT_NE(controls_, nullptr);
  ASSERT_EQ(editor_->GC.get(), MainEditorLevelController::instance.get());
  // The catalogue has to hold as many prefabs as there are kinds of pieces and stones.
  EXPECT_EQ(editor_->GC->PrefabTreasure.size(), size_t(kTypeTreasureCount));
  EXPECT_EQ(editor_->GC->PrefabStone.size(), size_t(kTypeStoneCount));
  // A new grid has 6 by 12 cells, which the saved size in the next test confirms.
  EXPECT_EQ(editor_->board.size(), 72u);
  EXPECT_EQ(editor_->board[1]->Index, Index(0, 1)) << "row by row, rising column";
}

TEST_F(LevelEditorTest, SavingANewGridWritesEveryCellOnAndEmpty) {
  // Level 40 lies past the 30 shipped levels, so finding its file among the resources could only
  // mean that Save had put it there.
  editor_->Level = 40;
  Click("Save");
  EXPECT_EQ(controls_->status(), "Saved beach level 40 as 40$2.json");
  const std::string text = Saved(40, true);
  // The raw text is searched because a parsed level cannot show the difference: a missing list and
  // an empty one both read as empty.
  EXPECT_NE(text.find("\"interfere\":[]"), std::string::npos);
  const std::optional<LvlData> lvl = JsonLvl::ParseLevel(text, "saved");
  ASSERT_TRUE(lvl);
  ASSERT_EQ(lvl->node.size(), 72u);
  for (const NodeData& node : lvl->node)
    EXPECT_EQ(node, NodeData(true, false, false, false, node.Index, Rotation::Up, Rotation::Up,
                             TypeTreasure::None, TypeStone::None));
  EXPECT_EQ(lvl->sixeField, Index(6, 12));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(engine::Resources::root()) / "Levels" /
                                       "40$2.json"))
      << "the shipped resources are never written";
}

// Each refusal leaves the anchor's flag false and its kind written, and says why.
TEST_F(LevelEditorTest, APieceThatDoesNotFitIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    Index anchor;
    // A cell switched off and a coin anchored first, where the case has them.
    std::optional<Index> hole, coin;
    const char* reason;
  };
  // An upright sword covers its anchor and the cells directly above and below. Anchored at (0, 4)
  // it needs row -1; at (2, 4) it needs (3, 4), which is switched off; at (2, 7) it needs (1, 7),
  // where the coin lies.
  const Case cases[] = {
      {"off the top edge", {0, 4}, {}, {}, "cell (-1, 4) is off the board"},
      {"over a switched-off cell", {2, 4}, Index(3, 4), {}, "cell (3, 4) is switched off"},
      {"over another piece", {2, 7}, {}, Index(1, 7), "cell (1, 7) already holds a piece"},
  };
  // The cases run on one board and what they place stays there. They do not disturb each other
  // because a refused piece takes no cells and the third case uses another column.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.hole) {
      Use(Tool::Holes);
      Tap(c.hole->x, c.hole->y);
    }
    if (c.coin) {
      Use(Tool::Pieces, TypeTreasure::Coin);
      Tap(c.coin->x, c.coin->y);
    }
    Use(Tool::Pieces, TypeTreasure::Sword);
    Tap(c.anchor.x, c.anchor.y);
    Node* anchor = At(c.anchor.x, c.anchor.y);
    // The two fields part ways on a refusal: the kind stays on the anchor while the flag says that
    // no piece lies there. Code that asks whether a cell has a piece must go by the flag.
    EXPECT_FALSE(anchor->HasTreasure);
    EXPECT_EQ(anchor->typeTreasure, TypeTreasure::Sword);
    EXPECT_EQ(controls_->status(), "A Sword does not fit at (" + std::to_string(c.anchor.x) + ", " +
                                       std::to_string(c.anchor.y) + "): " + c.reason);
    // Save does not stop at a refused piece. The file carries the same pair of values, the kind
    // with a false flag.
    Click("Save");
    const LvlData lvl = *Reread(1, true);
    const NodeData& saved = Entry(lvl, c.anchor);
    EXPECT_FALSE(saved.HasTreasure);
    EXPECT_EQ(saved.typeTreasure, TypeTreasure::Sword);
  }
}

TEST_F(LevelEditorTest, AStoneMayLieOverAPieceButNotOverAnotherStone) {
  // A stone and a piece are checked apart from each other, so one cell can anchor both. Cells
  // taken by one stone are closed to the next.
  Use(Tool::Pieces, TypeTreasure::Chest);
  Tap(2, 2);
  ASSERT_TRUE(At(2, 2)->HasTreasure);
  Use(Tool::Stones, TypeTreasure::Sword, TypeStone::Stone2x2);
  Tap(2, 2);
  EXPECT_TRUE(At(2, 2)->HasStone) << controls_->status();
  // From its anchor a 2x2 stone reaches one row down and one column to the right, and the cells
  // without the anchor are marked as well.
  for (Index at : {Index(2, 2), Index(2, 3), Index(3, 2), Index(3, 3)})
    EXPECT_TRUE(At(at.x, at.y)->UnderStone());
  // This stone needs (3, 1) and (3, 2), and the second already lies under the 2x2 stone. The free
  // cell (3, 1) must not stay marked after the refusal.
  Use(Tool::Stones, TypeTreasure::Sword, TypeStone::Stone1x2);
  Tap(3, 1);
  EXPECT_FALSE(At(3, 1)->HasStone);
  EXPECT_FALSE(At(3, 1)->UnderStone()) << "a refused stone gives its cells back";
  EXPECT_EQ(controls_->status(),
            "A Stone1x2 does not fit at (3, 1): cell (3, 2) already lies under a stone");
  Click("Save");
  const LvlData saved = *Reread(1, true);
  // Cell (3, 3) holds no anchor, so its saved mark comes from the stone at (2, 2).
  EXPECT_TRUE(Entry(saved, {3, 3}).UnderStone);
  EXPECT_FALSE(Entry(saved, {3, 1}).UnderStone);
  EXPECT_TRUE(Entry(saved, {2, 2}).HasTreasure && Entry(saved, {2, 2}).HasStone);
}

TEST_F(LevelEditorTest, ACoveredCellStaysOnUntilWhatCoversItIsErased) {
  // The sword at (2, 5) covers (1, 5) to (3, 5), so the first case below taps a covered cell and
  // the second taps a stone's own anchor.
  Use(Tool::Pieces, TypeTreasure::Sword);
  Tap(2, 5);
  Use(Tool::Stones);
  Tap(0, 0);
  struct Case {
    Index cell;
    const char* refusal;
  };
  for (const Case& c :
       {Case{{3, 5}, "Cell (3, 5) lies under the Sword at (2, 5): erase it first"},
        Case{{0, 0}, "Cell (0, 0) lies under the StoneSimple at (0, 0): erase it first"}}) {
    SCOPED_TRACE(c.refusal);
    Node* cell = At(c.cell.x, c.cell.y);
    // Here the field is cleared directly and the cell updated, without the tool. The rule
    // therefore holds in the cell's own update, not just in the handling of taps.
    cell->Enble = false;
    cell->EUpdate();
    EXPECT_TRUE(cell->Enble) << "the operation itself keeps it on";
    Use(Tool::Holes);
    Tap(c.cell.x, c.cell.y);
    EXPECT_TRUE(cell->Enble);
    EXPECT_EQ(controls_->status(), c.refusal);
    // Erase is tapped on the covered cell, not on the anchor, and still removes the whole piece.
    // After that the same tap with the Holes tool switches the cell off.
    Use(Tool::Erase);
    Tap(c.cell.x, c.cell.y);
    Use(Tool::Holes);
    Tap(c.cell.x, c.cell.y);
    EXPECT_FALSE(cell->Enble);
    EXPECT_TRUE(cell->Off->gameObject()->activeSelf()) << "a switched-off cell shows its outline";
  }
}

TEST_F(LevelEditorTest, ErasingTakesTheStoneBeforeThePieceUnderIt) {
  Use(Tool::Pieces, TypeTreasure::Sword);
  Tap(2, 5);
  Use(Tool::Stones);
  Tap(3, 5);
  Use(Tool::Erase);
  // The same cell is tapped three times: the stone on top goes first, then the sword, reached
  // through a cell that it covers, and the third tap finds nothing.
  const char* said[] = {"Erased the StoneSimple at (3, 5)", "Erased the Sword at (2, 5)",
                        "Nothing lies on cell (3, 5)"};
  for (const char* line : said) {
    Tap(3, 5);
    EXPECT_EQ(controls_->status(), line);
  }
  EXPECT_FALSE(At(2, 5)->HasTreasure);
  EXPECT_FALSE(At(3, 5)->HasStone);
  // Cell (1, 5) was not tapped, so its being free shows that erasing released the sword's other
  // cells too.
  EXPECT_FALSE(At(1, 5)->CoveringPiece());
}

// A tap on the anchor turns the piece a quarter clockwise: the upright sword lies across, then
// stands again; where a turn does not fit, it keeps its place and says why.
TEST_F(LevelEditorTest, ATapOnTheAnchorTurnsThePiece) {
  Use(Tool::Pieces, TypeTreasure::Sword);
  Tap(1, 0);
  // Upright at (1, 0): a turn would reach off the left edge.
  Tap(1, 0);
  // Turned, the sword would need (1, -1), (1, 0) and (1, 1), and the first is off the board. The
  // whole turn is refused, and the rotation, the flag and the three old cells stay as they were.
  EXPECT_EQ(controls_->status(), "The Sword at (1, 0) cannot turn: cell (1, -1) is off the board");
  EXPECT_EQ(At(1, 0)->rotationTreasure, Rotation::Up);
  EXPECT_TRUE(At(1, 0)->HasTreasure);
  for (Index at : {Index(0, 0), Index(1, 0), Index(2, 0)})
    EXPECT_TRUE(At(at.x, at.y)->CoveringPiece()) << at.x << "," << at.y;

  // The sword is moved one column in, to (1, 1), where it fits both upright and across.
  Use(Tool::Erase);
  Tap(1, 0);
  Use(Tool::Pieces, TypeTreasure::Sword);
  Tap(1, 1);
  // The rows follow on from each other, since each tap turns the piece from where the last one
  // left it. Right covers row 1 from column 0 to 2, and Down covers the same cells as Up. The free
  // lists show that the cells of the earlier position were released.
  const struct {
    Rotation rotation;
    std::vector<Index> covered, free;
  } turns[] = {
      {Rotation::Right, {{1, 0}, {1, 1}, {1, 2}}, {{0, 1}, {2, 1}}},
      {Rotation::Down, {{0, 1}, {1, 1}, {2, 1}}, {{1, 0}, {1, 2}}},
  };
  for (const auto& turn : turns) {
    Tap(1, 1);
    EXPECT_EQ(controls_->status(), "Turned the Sword at (1, 1)");
    EXPECT_EQ(At(1, 1)->rotationTreasure, turn.rotation);
    for (Index at : turn.covered)
      EXPECT_TRUE(At(at.x, at.y)->CoveringPiece()) << at.x << "," << at.y;
    for (Index at : turn.free) EXPECT_FALSE(At(at.x, at.y)->CoveringPiece()) << at.x << "," << at.y;
  }
  // Facing down, the sword covers (0, 1), but that is not its anchor, so the tap turns nothing and
  // points to the anchor instead.
  Tap(0, 1);
  EXPECT_EQ(controls_->status(),
            "Cell (0, 1) belongs to the Sword at (1, 1): tap there to turn it");
}

TEST_F(LevelEditorTest, LoadingRebuildsTheFilesCellsPiecesAndStones) {
  LvlData lvl;
  lvl.startPosX = -100;
  lvl.startPosY = 50;
  lvl.offset = 100;
  lvl.sixeField = {3, 3};
  lvl.interfere = {InterfereType::Tortoise2x2, InterfereType::Crab1x1};
  lvl.hasBoard = true;
  lvl.Back = Background::Back3;
  lvl.ImageLvl = ImageForLvl::Snake;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      lvl.node.push_back(NodeData(true, false, false, false, {i, j}, Rotation::Up, Rotation::Up,
                                  TypeTreasure::None, TypeStone::None));
  // Nodes are stored row by row, so (1, 1) in a grid three wide is entry 1 * 3 + 1 = 4. Its sword
  // faces right and so needs (1, 0) to (1, 2).
  lvl.node[1 * 3 + 1] = NodeData(true, true, true, true, {1, 1}, Rotation::Right, Rotation::Up,
                                 TypeTreasure::Sword, TypeStone::StoneSimple);
  // A switched-off cell that claims a coin: loading is expected to drop the coin.
  lvl.node[0] = NodeData(false, true, false, false, {0, 0}, Rotation::Up, Rotation::Up,
                         TypeTreasure::Coin, TypeStone::None);
  // The file goes into the levels folder, which the reader tries before the shipped levels, so
  // Open below finds this one.
  ASSERT_TRUE(JsonLvl::WriteLevel(lvl, 4, false));
  // The beach flag picks the file: with it clear, the sea file of the same number opens.
  editor_->Level = 4;
  editor_->IsGameOnTheBeach = false;
  Click("Open");
  EXPECT_EQ(controls_->status(), "Opened sea level 4");
  EXPECT_EQ(editor_->board.size(), 9u);
  EXPECT_FALSE(At(0, 0)->Enble);
  EXPECT_FALSE(At(0, 0)->HasTreasure) << "a hole holds no piece";
  EXPECT_EQ(At(1, 1)->rotationTreasure, Rotation::Right);
  EXPECT_TRUE(At(1, 2)->CoveringPiece());
  EXPECT_TRUE(At(1, 1)->UnderStone());
  // The sprite numbers follow the level's background and picture values.
  EXPECT_EQ(editor_->BackgroundVisible->sprite, "beach_back_3");
  EXPECT_EQ(editor_->VisibleImageLvl->sprite, "level_picture_3");
  EXPECT_TRUE(editor_->VisibleImageLvl->enabled());
  Click("Save");
  // The saved level equals the loaded one except for the hole, whose coin is gone from the flag
  // and from the kind as well.
  LvlData expected = lvl;
  expected.node[0] = NodeData(false, false, false, false, {0, 0}, Rotation::Up, Rotation::Up,
                              TypeTreasure::None, TypeStone::None);
  EXPECT_EQ(Reread(4, false), expected);

  // Variant and LevelUp only pick the file, here from sea 4 to beach 5. The grid changes when Open
  // is tapped.
  Click("Variant");
  Click("LevelUp");
  Click("Open");
  EXPECT_EQ(controls_->status(), "Opened beach level 5");
  // The failed Open leaves the cells of beach level 5 on the board, which is why the size is
  // compared with that file.
  editor_->Level = 99;
  Click("Open");
  EXPECT_EQ(controls_->status(), "There is no beach level 99, or its file is broken");
  EXPECT_EQ(editor_->board.size(), size_t(JsonLvl::ReadLevel(5, true)->node.size()))
      << "a level that cannot be read leaves the grid as it was";
}

// Every shipped level opens and saves to the bytes it shipped with, and a saved one opened again
// saves to the same bytes.
TEST_F(LevelEditorTest, WriteReadWriteGivesTheSameBytes) {
  for (bool beach : {true, false}) {
    for (int level = 1; level <= 30; ++level) {
      SCOPED_TRACE(JsonLvl::FileName(level, beach));
      editor_->Level = level;
      editor_->IsGameOnTheBeach = beach;
      // Nothing has been saved for this level yet, so the first Open reads the shipped file. The
      // second Open reads the copy just saved, because the levels folder comes first.
      Click("Open");
      Click("Save");
      const std::string first = Saved(level, beach);
      // Equal bytes are a stricter test than equal levels: key order, number format and spacing
      // must all survive, and so must values that the editor does not show.
      EXPECT_EQ(first, *engine::Resources::LoadText(JsonLvl::ResourceName(level, beach)));
      Click("Open");
      Click("Save");
      EXPECT_EQ(Saved(level, beach), first);
    }
  }
}

TEST_F(LevelEditorTest, ThePickersStepThroughTheKindsTheLevelsAndTheVariant) {
  // Stepping through the kinds also selects the matching tool, so the next tap on the board places
  // what was just picked.
  Click("NextPiece");
  EXPECT_EQ(controls_->piece, TypeTreasure::Anchor);
  EXPECT_EQ(controls_->tool, Tool::Pieces);
  Click("PrevPiece");
  // The first step back undoes NextPiece, and the second goes past the start of the list and wraps
  // to its end.
  Click("PrevPiece");
  EXPECT_EQ(controls_->piece, TypeTreasure::Rudder) << "past the first kind comes the last";
  Click("PrevStone");
  EXPECT_EQ(controls_->stone, TypeStone::Stump2x2);
  EXPECT_EQ(controls_->tool, Tool::Stones);
  // Unlike the kinds, levels do not wrap: stepping down from 1 stays at 1.
  Click("LevelDown");
  EXPECT_EQ(editor_->Level, 1) << "levels start at 1";
  EXPECT_EQ(controls_->LevelLabel->text, "Level 1");
  Click("Variant");
  EXPECT_FALSE(editor_->IsGameOnTheBeach);
  EXPECT_EQ(controls_->Variant->sprite, "editor_sea");
}

TEST_F(LevelEditorTest, ANewBoardHasEveryCellOnAndEmpty) {
  // Level 1 is opened first because its grid has 12 cells and not the 72 of a fresh editor. The
  // count after New shows that the current size is kept.
  Click("Open");
  Use(Tool::Holes);
  // With one cell switched off, New has something to undo.
  Tap(0, 0);
  Click("New");
  EXPECT_EQ(editor_->board.size(), 12u) << "the opened level's grid";
  for (const auto& node : editor_->board) {
    EXPECT_TRUE(node->Enble);
    EXPECT_FALSE(node->HasTreasure || node->HasStone);
  }
}

}  // namespace
