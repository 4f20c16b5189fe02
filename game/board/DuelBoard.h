// The grid the two duel builders share: cells laid out row by row with their pictures, pieces
// and stones, looked up by address, listed for marking and visited by diggers nearest first.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/Resources.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/board/CellGrid.h"
#include "game/board/TreasureValue.h"
#include "game/critters/CritterTemplates.h"
#include "game/critters/FieldCritter.h"
#include "game/duel/DuelTurn.h"
#include "game/levels/FootprintMasks.h"
#include "game/levels/JsonLvl.h"

// What the turn controllers ask of either duel's board.
class DuelBoardBase : public engine::Component {
 public:
  // The scene's running duel, handed to every cell the board makes.
  engine::Ref<DuelContext> Context;
  // The level's total; the turn controller ends the duel when the scores reach it.
  int CountTreasure = 0;
  // The level's background and picture, which the turn controller shows.
  Background Back = Background::Back1;
  ImageForLvl ImageLvl = ImageForLvl::None;
  // Critter template names by the level file's critter values.
  std::vector<std::string> PrefabsInterfere = CritterTemplates::kByType;
  // The critters placed on the board, in the file's order; the turn controller stands them
  // while the diggers dig.
  std::vector<engine::Ref<FieldCritter>> Critters;

  // Reads the current level's file and lays out its board.
  virtual void Load() = 0;
  // The cells that can still be marked at some time in the level.
  virtual int CanDigHole() const = 0;
};

template <typename Cell, typename Stone>
class DuelBoard : public DuelBoardBase {
 public:
  engine::Vector2 StartGeneratePos;
  float Offset = 0;
  Index SizeField{6, 12};
  int Level = 0;
  // Every cell, row by row from row 0, by rising column within a row.
  std::vector<engine::Ref<Cell>> board;
  // Template name of the moving board that some levels set. A duel has no use for it: it lies
  // out of the way below the board, at the top level of the scene, and never covers a cell.
  std::string BigBoard;

  void Generate() {
    LayCells(transform(), SizeField, Offset, StartGeneratePos, board, [this](Cell& cell) {
      cell.Assemble(Offset);
      cell.Context = Context;
    });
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

  int CanDigHole() const override {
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
    if (const FootprintMasks* masks = FootprintMasks::Load()) {
      PlaceTreasures(*lvl, *masks);
      PlaceStones(*lvl, *masks);
    }
    for (InterfereType type : lvl->interfere) PlaceCritter(type);
    if (lvl->hasBoard) PlaceBigBoard();
    return true;
  }

 private:
  // Each piece is centred on its anchor cell; every cell of its turned footprint points at it.
  // Only placed pieces count towards the total, so a refused one cannot keep the duel from
  // ending. A piece over a cell of an earlier one is refused too: the later would take that
  // cell, and the earlier could then never come up.
  void PlaceTreasures(const LvlData& lvl, const FootprintMasks& masks) {
    for (const NodeData& node : lvl.node) {
      if (!node.Enable || !node.HasTreasure || node.typeTreasure == TypeTreasure::None) continue;
      const ArrayLayout* map = masks.Treasure(node.typeTreasure);
      Cell* anchor = Find(node.Index);
      if (!map || !anchor) {
        Refuse("piece", node.Index);
        continue;
      }
      auto* piece = Cell::Piece::Create(anchor, node.typeTreasure, *map, node.rotationTreasure);
      // A piece needs every cell under it dug, so each must be on the board and present.
      const std::vector<Cell*> cells = PresentCells(node.Index, piece->GetSelectedIndex());
      const bool overlaps = std::any_of(cells.begin(), cells.end(), [](const Cell* cell) {
        return static_cast<bool>(cell->Treasure);
      });
      if (cells.empty() || overlaps) {
        Refuse("piece", node.Index);
        engine::Object::Destroy(piece->gameObject());
        continue;
      }
      for (Cell* cell : cells) cell->Treasure = piece;
      CountTreasure += TreasureValue(node.typeTreasure);
    }
  }

  // Each stone lies on its anchor cell's turned footprint; every cell of it holds the stone.
  void PlaceStones(const LvlData& lvl, const FootprintMasks& masks) {
    for (const NodeData& node : lvl.node) {
      if (!node.Enable || !node.HasStone || node.typeStone == TypeStone::None) continue;
      const ArrayLayout* map = masks.Stone(node.typeStone);
      Cell* anchor = Find(node.Index);
      if (!map || !anchor) {
        Refuse("stone", node.Index);
        continue;
      }
      auto* stone = Stone::template Create<Stone>(anchor, *map, node.rotationStone);
      // The footprint picture is drawn at one cell pitch per 100 px, like the cells.
      stone->SpriteStone->sprite =
          std::string(Stone::kPicturePrefix) + std::string(FootprintMasks::StoneName(node.typeStone));
      stone->SpriteStone->transform()->localScale = {Offset, Offset, 1};
      const std::vector<Cell*> cells = PresentCells(node.Index, stone->GetSelectedIndex());
      if (cells.empty()) {
        Refuse("stone", node.Index);
        engine::Object::Destroy(stone->gameObject());
        continue;
      }
      for (Cell* cell : cells) {
        cell->Stone = stone;
        cell->UnderStone = true;
        stone->HoleUnderMe.push_back(cell);
      }
    }
  }

  // A child of the board where its template puts it, drawn at the board's pitch, reaching the
  // scene's turn through the board's context.
  void PlaceCritter(InterfereType type) {
    FieldCritter* critter =
        CritterTemplates::Place(PrefabsInterfere, type, transform(), Offset, "DuelBoard", Level);
    if (!critter) return;
    critter->DuelTurnContext = Context;
    // Where cells take no critters (the sea's boxes), a critter walks by without touching
    // anything, and its body must not catch the taps meant for the boxes below it.
    if constexpr (!requires(Cell & cell) { cell.TackePlaceInterfere(); })
      for (auto* body : critter->gameObject()->GetComponents<engine::Collider2D>())
        body->set_enabled(false);
    Critters.push_back(critter);
  }

  // Centred under the board, a whole pitch below its lowest row's cells.
  void PlaceBigBoard() {
    engine::GameObject* big = engine::Resources::Instantiate(BigBoard);
    if (!big) {
      engine::Log::Error(fmt::format(
          "DuelBoard: level {} sets the big board, but the scene has no template \"{}\" for it",
          Level, BigBoard));
      return;
    }
    const float middle = StartGeneratePos.x + Offset * static_cast<float>(SizeField.y - 1) / 2;
    const float below = StartGeneratePos.y - Offset * static_cast<float>(SizeField.x + 1);
    big->transform()->set_position(transform()->TransformPoint({middle, below, 0}));
  }

  // The active cells at `anchor` + each offset; empty when any of them is missing.
  std::vector<Cell*> PresentCells(Index anchor, const std::vector<Index>& offsets) const {
    std::vector<Cell*> cells;
    for (Index offset : offsets) {
      Cell* cell = Find(anchor + offset);
      if (!cell || !cell->gameObject()->activeSelf()) return {};
      cells.push_back(cell);
    }
    return cells;
  }

  void Refuse(const char* what, Index at) const {
    engine::Log::Error(
        fmt::format("DuelBoard: level {}: the {} at ({}, {}) does not fit on the board; "
                    "it is left out",
                    Level, what, at.x, at.y));
  }
};
