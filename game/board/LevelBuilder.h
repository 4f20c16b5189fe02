// The dig mode's board builder: lays out the plain level file with sand cells, counts the
// level's treasure by pieces, borders every stone with the cells the child must dig to lift it,
// gives the hero's serpentine over the whole board and starts the wave that washes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/cells/DigTurn.h"
#include "game/cells/HoleController.h"
#include "game/critters/CritterTemplates.h"
#include "game/critters/FieldCritter.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"
#include "game/levels/LvlData.h"

class DiamondShovelUseDialog;
class StoneController;
class FootprintMasks;

class LevelBuilder : public engine::Component {
 public:
  // The scene's running dig-mode turn, handed to every cell, piece, stone and critter the
  // board makes.
  engine::Ref<DigContext> Context;
  // Where cell (0, 0) lies in the board's own units, and the pitch between cells.
  engine::Vector2 StartGeneratePos;
  float Offset = 0;
  // Rows (x) and columns (y).
  Index SizeField{6, 12};
  // The level that was loaded.
  int Level = 0;
  // Every cell, row by row from row 0, by rising column within a row. Holes of the level are
  // here too, inactive.
  std::vector<engine::Ref<HoleController>> board;
  // The level's real treasure pieces: coins and bonuses are not counted. The level ends when
  // this many have been dug up.
  int CountTreasure = 0;
  // The level's background, which the turn controller shows.
  Background Back = Background::Back1;
  // Critter template names by the level file's critter values.
  std::vector<std::string> PrefabsInterfere = CritterTemplates::kByType;
  // The critters placed on the board, in the file's order; the turn controller stands them
  // while the hero runs and lets them walk on with the wave.
  std::vector<engine::Ref<FieldCritter>> Critters;
  // Template name of the moving board that some levels set; placed at the top level of the
  // scene where its template puts it.
  std::string BigBoard;
  // The scene's diamond-shovel dialog, which every stone opens when tapped.
  engine::Ref<DiamondShovelUseDialog> Dialog;

  // Reads the level named by the value table's CurrentLevel ("Levels/" + n) and lays out its
  // board; false, with an error line, when the file cannot be read (no board is built). A piece
  // or stone that does not fit on the board's present cells, or a piece over an earlier one,
  // is left out with an error line and not counted.
  bool Load();
  // The grid of SizeField cells from StartGeneratePos, each named "Hole X,Y" by its address so
  // that a script can tap it, with its pictures and effects as children; replaces `board`.
  void Generate();

  // The cell at `index`; none off the board.
  HoleController* Find(Index index) const;
  // The same lookup for the cells, which place pieces and stones through it.
  HoleController::CellAt CellAt() const;

  // World positions of every present, uncovered cell in a serpentine: row 0 rightwards, the
  // next leftwards, and so on. Marked or not, the hero passes over them all.
  std::vector<engine::Vector3> PathRuvo() const;

  // Washes the board ring by ring from the cell nearest to `pos` (a world position): ring k,
  // the cells k - 1 steps away in rows or columns (diagonals counting one), is washed after
  // 0.4 k s of game time. Holes carry the wave on but have no sand to wash. Returns the
  // seconds until the last ring's blown sand has ended; 0 on an empty board.
  float StartWaveSwamp(engine::Vector3 pos);

 private:
  void PlaceTreasures(const LvlData& lvl, const FootprintMasks& masks);
  void PlaceStones(const LvlData& lvl, const FootprintMasks& masks);
  void PlaceCritter(InterfereType type);
  void PlaceBigBoard();
  // Whether every cell at `anchor` + each offset is on the board and present.
  bool Fits(Index anchor, const std::vector<Index>& offsets) const;
  void DressStone(StoneController& stone, TypeStone type) const;
  void Refuse(const char* what, Index at) const;
};
