// The level editor's grid and its level file: lays out the editable cells, claims the cells a
// piece or stone covers, and loads and saves the level of either duel variant.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/editor/Node.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"
#include "game/levels/LvlData.h"

class MainEditorLevelController;
class StoneController;

class LevelGenerator : public engine::Component {
 public:
  engine::Ref<MainEditorLevelController> GC;
  engine::Ref<engine::Image> BackgroundVisible;
  engine::Ref<engine::Image> VisibleImageLvl;
  // Template path of one editable cell, carrying a `Node`.
  std::string HolePrefab;
  // Where the cell (0, 0) lies in the level's own units, as the game boards place it.
  engine::Vector2 StartGeneratePos;
  float Offset = 0;
  ::Index SizeField{6, 12};
  int Level = 0;
  // True: the beach duel's file ("$2"); false: the sea duel's and the dig mode's.
  bool IsGameOnTheBeach = false;
  Background GameBackground = Background::Back1;
  ImageForLvl ImageLvl = ImageForLvl::None;
  std::vector<InterfereType> Interfere;
  bool HasBigBoard = false;
  // Row by row, within a row by rising column.
  std::vector<engine::Ref<Node>> board;

  // A tap on a cell, for the editor's controls.
  engine::Event<Node*> CellTapped;
  // Why the last refused claim was refused, for the controls to show.
  std::string Refusal;

  void Generate();
  void DestroyOldBoard();
  // False, with the reader's error line, when the level cannot be read; the grid then stays.
  bool Load();
  // False, with the writer's error line, when the file cannot be written.
  bool Save();
  void ChangeBackgroundAndImageLvl();
  bool TakePlaceTreasure(::Index offset, const std::vector<::Index>& mas, engine::GameObject* tr);
  bool TakePlaceStone(::Index offset, const std::vector<::Index>& mas, StoneController* st);

  Node* Find(::Index index) const;
  LvlData ToLvlData() const;
};
