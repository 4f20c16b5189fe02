// The grid the two duel builders share: cells laid out row by row with their pictures, pieces
// and stones, looked up by address, listed for marking and visited by diggers nearest first.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/board/TreasureValue.h"
#include "game/levels/FootprintMasks.h"
#include "game/levels/JsonLvl.h"

template <typename Cell, typename Stone>
class DuelBoard : public engine::Component {
 public:
  engine::Vector2 StartGeneratePos;
  float Offset = 0;
  Index SizeField{6, 12};
  int Level = 0;
  // Every cell, row by row from row 0, by rising column within a row.
  std::vector<engine::Ref<Cell>> board;
  // The level's total; the turn controller ends the duel when the scores reach it.
  int CountTreasure = 0;
  // The level's background and picture, which the turn controller shows.
  Background Back = Background::Back1;
  ImageForLvl ImageLvl = ImageForLvl::None;

  void Generate() {
    board.clear();
    engine::Vector2 p = StartGeneratePos;
    for (int i = 0; i < SizeField.x; ++i) {
      for (int j = 0; j < SizeField.y; ++j) {
        engine::GameObject* go = engine::GameObject::Create("Hole", transform());
        auto* collider = go->AddComponent<engine::BoxCollider2D>();
        collider->isTrigger = true;
        collider->size = {Offset, Offset};
        Cell* cell = go->AddComponent<Cell>();
        cell->Assemble();
        cell->Index = {i, j};
        board.push_back(cell);
        go->transform()->localPosition = {p.x, p.y, 0};
        go->transform()->localScale = engine::Vector3::one();
        p.x += Offset;
      }
      p = {StartGeneratePos.x, p.y - Offset};
    }
  }

  Cell* Find(Index index) const {
    for (const auto& cell : board)
      if (cell && cell->Index == index) return cell.get();
    return nullptr;
  }

  // Cells that exist, are active, uncovered and marked: where diggers and cannons aim.
  std::vector<Cell*> MarkedCells() const {
    std::vector<Cell*> found;
    for (const auto& cell : board)
      if (cell && cell->gameObject()->activeInHierarchy() && !cell->IsCover() && cell->IsMarked())
        found.push_back(cell.get());
    return found;
  }

  int CanDigHole() const {
    int n = 0;
    for (const auto& cell : board) n += cell && cell->CanMarkSometime();
    return n;
  }

  // Greedy nearest neighbour; on a tie the cell earlier on the board wins.
  std::vector<engine::Vector3> PathRuvo(engine::Vector3 posFrom) const {
    std::vector<engine::Vector3> left;
    for (Cell* cell : MarkedCells()) left.push_back(cell->transform()->position());
    std::vector<engine::Vector3> path;
    while (!left.empty()) {
      auto best = left.begin();
      for (auto it = left.begin(); it != left.end(); ++it)
        if ((*it - posFrom).magnitude() < (*best - posFrom).magnitude()) best = it;
      posFrom = *best;
      path.push_back(posFrom);
      left.erase(best);
    }
    return path;
  }

 protected:
  std::vector<Cell*> Markable() const {
    std::vector<Cell*> found;
    for (const auto& cell : board)
      if (cell && cell->CanMark()) found.push_back(cell.get());
    return found;
  }

  // Reads the current level and lays out its board; false when the file cannot be read.
  bool LoadBoard(bool gameplay2) {
    Level = Kelvo::BufferManager::GetVar<int>(Kelvo::BufferConsts::Vars::CurrentLevel);
    std::optional<LvlData> lvl = JsonLvl::ReadLevel(Level, gameplay2);
    if (!lvl) return false;
    StartGeneratePos = {static_cast<float>(lvl->startPosX), static_cast<float>(lvl->startPosY)};
    Offset = static_cast<float>(lvl->offset);
    SizeField = lvl->sixeField;
    Back = lvl->Back;
    ImageLvl = lvl->ImageLvl;
    Generate();
    for (const NodeData& node : lvl->node)
      if (Cell* cell = Find(node.Index); cell && !node.Enable) cell->gameObject()->SetActive(false);
    PlaceTreasures(*lvl);
    PlaceStones(*lvl);
    for (const NodeData& node : lvl->node)
      if (node.Enable && node.HasTreasure) CountTreasure += TreasureValue(node.typeTreasure);
    return true;
  }

 private:
  // Each piece is centred on its anchor cell; every cell of its turned footprint points at it.
  void PlaceTreasures(const LvlData& lvl) {
    const std::optional<FootprintMasks> masks = FootprintMasks::Load();
    if (!masks) return;
    for (const NodeData& node : lvl.node) {
      const ArrayLayout* map = masks->Treasure(node.typeTreasure);
      Cell* anchor = Find(node.Index);
      if (!node.Enable || !node.HasTreasure || !map || !anchor) continue;
      auto* piece = Cell::Piece::Create(anchor, node.typeTreasure, *map, node.rotationTreasure);
      for (Index offset : piece->GetSelectedIndex())
        if (Cell* cell = Find(node.Index + offset)) cell->Treasure = piece;
    }
  }

  // Each stone lies on its anchor cell's turned footprint; every cell of it holds the stone.
  void PlaceStones(const LvlData& lvl) {
    const std::optional<FootprintMasks> masks = FootprintMasks::Load();
    if (!masks) return;
    for (const NodeData& node : lvl.node) {
      const ArrayLayout* map = masks->Stone(node.typeStone);
      Cell* anchor = Find(node.Index);
      if (!node.Enable || !node.HasStone || !map || !anchor) continue;
      auto* stone = Stone::template Create<Stone>(anchor, *map, node.rotationStone);
      for (Index offset : stone->GetSelectedIndex()) {
        Cell* cell = Find(node.Index + offset);
        if (!cell) continue;
        cell->Stone = stone;
        cell->UnderStone = true;
        stone->HoleUnderMe.push_back(cell);
      }
    }
  }
};
