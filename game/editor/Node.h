// One editable cell of the level editor's grid: switched on or off, and the anchor of at most one
// piece and one stone, each of a kind and a number of quarter turns.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"
#include "game/levels/NodeData.h"

class LevelGenerator;

class Node : public engine::Component {
 public:
  bool Enble = true;
  bool HasTreasure = false;
  bool HasStone = false;
  Rotation rotationTreasure = Rotation::Up;
  Rotation rotationStone = Rotation::Up;
  TypeTreasure typeTreasure = TypeTreasure::None;
  TypeStone typeStone = TypeStone::None;
  // The stones whose footprints cover this cell, refused ones included until they are gone.
  std::vector<engine::Ref<engine::GameObject>> st;
  // The piece whose footprint covers this cell.
  engine::Ref<engine::GameObject> tr;
  engine::Ref<LevelGenerator> lvl;
  ::Index Index;
  bool underStone = false;
  // The sand of a present cell and the outline of a switched-off one; a switched-off cell keeps
  // its object and its collider, so that a tap can switch it on again.
  engine::Ref<engine::SpriteRenderer> Sand;
  engine::Ref<engine::SpriteRenderer> Off;

  // Whether an object counts as there: not destroyed and not about to be.
  static bool Live(const engine::Ref<engine::GameObject>& object);
  // Hides the object and destroys it; it no longer counts as live from now on.
  static void DestroyAtOnce(engine::GameObject* object);

  bool UnderStone() const;
  void UnderStone(bool value) { underStone = value; }
  // The live piece or stone covering this cell; null when there is none.
  engine::GameObject* CoveringPiece() const;
  engine::GameObject* CoveringStone() const;

  // Makes the switch take effect; a covered cell stays on.
  void EUpdate();
  // Anchors a piece (a stone) of `type` turned `rotation` times; when its footprint cannot be
  // claimed it is not placed, and the cell keeps the kind and rotation with the flag false.
  void SetTreasure(int type, int rotation);
  void SetStone(int type, int rotation);
  void RemoveTreasure();
  void RemoveStone();
  NodeData ToNodeData() const;

  void OnMouseDown() override;

 private:
  // A new instance of `templatePath` anchored here, its picture drawn at the board's pitch.
  engine::GameObject* MakeAnchored(const std::string& templatePath);
};
