#include "game/board/LevelBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/board/CellGrid.h"
#include "game/board/SwampWave.h"
#include "game/cells/CellPictures.h"
#include "game/levels/FootprintMasks.h"
#include "game/levels/JsonLvl.h"
#include "game/stones/StoneController.h"

namespace {

constexpr float kRingSeconds = 0.4f;

// Board pictures are drawn 100 picture pixels to a cell, so each part of a cell is scaled by
// the board's pitch.
template <typename T>
T* Part(const char* name, engine::Transform* parent, float pitch) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->localScale = {pitch, pitch, 1};
  return go->AddComponent<T>();
}

engine::Image* Picture(const char* name, const char* sprite, engine::Transform* parent,
                       float pitch) {
  auto* picture = Part<engine::Image>(name, parent, pitch);
  picture->sprite = sprite;
  CellPictures::Show(picture, false);
  return picture;
}

// The sand, the mark cross, the two hole pictures and the effects, as the cell's children.
void Dress(HoleController& cell, float pitch) {
  engine::Transform* at = cell.transform();
  // First, so the sand lies under everything else the cell shows.
  Part<engine::SpriteRenderer>("Sand", at, pitch)->sprite = "cell_sand";
  cell.ImageCros = Picture("ImageCros", "cell_cross", at, pitch);
  cell.Hole = Picture("Hole", "cell_hole", at, pitch);
  cell.HoleWithTreasure = Picture("HoleWithTreasure", "cell_hole_treasure", at, pitch);
  cell.Shiny = Part<engine::ParticleSystem>("Shiny", at, pitch);
  cell.Shiny->loop = true;
  cell.ParticleDig = Part<engine::ParticleSystem>("ParticleDig", at, pitch);
  cell.SandWind = Part<engine::ParticleSystem>("SandWind", at, pitch);
}

// Coins and bonuses are counted apart by the turn controller.
bool IsRealTreasure(TypeTreasure type) {
  return type != TypeTreasure::Coin && type != TypeTreasure::BonusDiamondShovel &&
         type != TypeTreasure::BonusShovel;
}

}  // namespace

bool LevelBuilder::Load() {
  Level = Kelvo::BufferManager::GetVar<int>(Kelvo::BufferConsts::Vars::CurrentLevel);
  std::optional<LvlData> lvl = JsonLvl::ReadLevel(Level, false);
  if (!lvl) return false;
  StartGeneratePos = {static_cast<float>(lvl->startPosX), static_cast<float>(lvl->startPosY)};
  Offset = static_cast<float>(lvl->offset);
  SizeField = lvl->sixeField;
  Back = lvl->Back;
  Generate();
  for (const NodeData& node : lvl->node)
    if (HoleController* cell = Find(node.Index); cell && !node.Enable)
      cell->gameObject()->SetActive(false);
  if (const FootprintMasks* masks = FootprintMasks::Load()) {
    PlaceTreasures(*lvl, *masks);
    PlaceStones(*lvl, *masks);
  }
  for (InterfereType type : lvl->interfere) PlaceCritter(type);
  if (lvl->hasBoard) PlaceBigBoard();
  return true;
}

void LevelBuilder::Generate() {
  LayCells(transform(), SizeField, Offset, StartGeneratePos, board, [this](HoleController& cell) {
    Dress(cell, Offset);
    cell.Context = Context;
  });
}

// The grid is laid out row by row, so a cell's place in `board` follows from its address.
HoleController* LevelBuilder::Find(Index index) const {
  if (index.x < 0 || index.x >= SizeField.x || index.y < 0 || index.y >= SizeField.y)
    return nullptr;
  const size_t at = static_cast<size_t>(index.x) * static_cast<size_t>(SizeField.y) +
                    static_cast<size_t>(index.y);
  return at < board.size() ? board[at].get() : nullptr;
}

HoleController::CellAt LevelBuilder::CellAt() const {
  return [self = engine::Ref<const LevelBuilder>(this)](Index index) {
    return self ? self->Find(index) : nullptr;
  };
}

std::vector<engine::Vector3> LevelBuilder::PathRuvo() const {
  std::vector<engine::Vector3> path;
  bool rightwards = true;
  for (int i = 0; i < SizeField.x; ++i) {
    for (int n = 0; n < SizeField.y; ++n) {
      const HoleController* cell = Find({i, rightwards ? n : SizeField.y - 1 - n});
      if (cell && cell->gameObject()->activeInHierarchy() && !cell->IsCover())
        path.push_back(cell->transform()->position());
    }
    rightwards = !rightwards;
  }
  return path;
}

float LevelBuilder::StartWaveSwamp(engine::Vector3 pos) {
  const std::vector<std::vector<HoleController*>> rings =
      SwampWave::Rings(SwampWave::Nearest(board, pos), CellAt());
  float sand = 0;
  for (size_t k = 1; k <= rings.size(); ++k)
    for (HoleController* cell : rings[k - 1])
      // A hole carries the wave on but has no sand of its own to blow.
      if (cell->gameObject()->activeInHierarchy())
        sand = cell->Swamp(kRingSeconds * static_cast<float>(k));
  return rings.empty() ? 0 : kRingSeconds * static_cast<float>(rings.size()) + sand;
}

// A piece needs every cell under it dug within one turn, so each must be on the board and
// present; a piece over an earlier one would take that cell, and the earlier could then never
// come up. Either would keep the level from ending, so such a piece is left out.
void LevelBuilder::PlaceTreasures(const LvlData& lvl, const FootprintMasks& masks) {
  for (const NodeData& node : lvl.node) {
    if (!node.Enable || !node.HasTreasure || node.typeTreasure == TypeTreasure::None) continue;
    const ArrayLayout* map = masks.Treasure(node.typeTreasure);
    HoleController* anchor = Find(node.Index);
    std::vector<Index> offsets;
    if (map) offsets = FootprintMasks::CoveredOffsets(*map, node.rotationTreasure);
    // An empty mask covers its anchor alone.
    if (offsets.empty()) offsets.push_back({0, 0});
    const bool overlaps = std::any_of(offsets.begin(), offsets.end(), [&](Index offset) {
      const HoleController* cell = Find(node.Index + offset);
      return cell && cell->Treasure;
    });
    if (!map || !anchor || !Fits(node.Index, offsets) || overlaps) {
      Refuse("piece", node.Index);
      continue;
    }
    anchor->SetTreasure(node.typeTreasure, node.rotationTreasure, masks, CellAt());
    if (IsRealTreasure(node.typeTreasure)) ++CountTreasure;
  }
}

// Each stone lies on its turned footprint and claims the present cells around it as its
// border. One reaching off the board or onto a hole is left out, as in the duels.
void LevelBuilder::PlaceStones(const LvlData& lvl, const FootprintMasks& masks) {
  for (const NodeData& node : lvl.node) {
    if (!node.Enable || !node.HasStone || node.typeStone == TypeStone::None) continue;
    const ArrayLayout* map = masks.Stone(node.typeStone);
    HoleController* anchor = Find(node.Index);
    const std::vector<Index> offsets =
        map ? FootprintMasks::CoveredOffsets(*map, node.rotationStone) : std::vector<Index>{};
    if (!anchor || offsets.empty() || !Fits(node.Index, offsets)) {
      Refuse("stone", node.Index);
      continue;
    }
    anchor->SetStone(node.typeStone, node.rotationStone, masks, CellAt());
    // The stone that was just laid is the last one its first footprint cell holds.
    DressStone(*Find(node.Index + offsets.front())->Stone.back(), node.typeStone);
  }
}

// Its picture, dust, lift-off and skeleton, the dialog it opens, and a tap area over its whole
// footprint.
void LevelBuilder::DressStone(StoneController& stone, TypeStone type) const {
  engine::Transform* at = stone.transform();
  stone.SpriteStone = Part<engine::SpriteRenderer>("SpriteStone", at, Offset);
  stone.SpriteStone->sprite = std::string("stone_").append(FootprintMasks::StoneName(type));
  stone.Dust = Part<engine::ParticleSystem>("Dust", at, Offset);
  stone._Animator = stone.gameObject()->AddComponent<engine::Animator>();
  stone._Animator->AddState("Lying", {});
  stone._Animator->AddState("Fly", {});
  stone._Animator->AddTransition("Fly", "Fly");
  stone.SkeletonAnimator = stone.gameObject()->AddComponent<engine::SkeletonAnimation>();
  stone.SkeletonAnimator->skeletonDataName = "Stone";
  stone.Dialog = Dialog;
  // The tap area stays square to the board whatever the stone's turn.
  const std::vector<Index> offsets = stone.GetSelectedIndex();
  const auto [rowLow, rowHigh] = std::minmax_element(offsets.begin(), offsets.end(),
                                                     [](Index a, Index b) { return a.x < b.x; });
  const auto [colLow, colHigh] = std::minmax_element(offsets.begin(), offsets.end(),
                                                     [](Index a, Index b) { return a.y < b.y; });
  if (auto* tap = stone.GetComponent<engine::BoxCollider2D>()) {
    tap->size = {Offset * static_cast<float>(colHigh->y - colLow->y + 1),
                 Offset * static_cast<float>(rowHigh->x - rowLow->x + 1)};
    tap->offset = {Offset * static_cast<float>(colLow->y + colHigh->y) / 2,
                   -Offset * static_cast<float>(rowLow->x + rowHigh->x) / 2};
  }
}

// A child of the board where its template puts it, drawn at the board's pitch, reaching the
// scene's turn through the board's context.
void LevelBuilder::PlaceCritter(InterfereType type) {
  FieldCritter* critter =
      CritterTemplates::Place(PrefabsInterfere, type, transform(), Offset, "LevelBuilder", Level);
  if (!critter) return;
  critter->DigTurnContext = Context;
  Critters.push_back(critter);
}

void LevelBuilder::PlaceBigBoard() {
  if (!engine::Resources::Instantiate(BigBoard))
    engine::Log::Error(fmt::format(
        "LevelBuilder: level {} sets the big board, but the scene has no template \"{}\" for it",
        Level, BigBoard));
}

bool LevelBuilder::Fits(Index anchor, const std::vector<Index>& offsets) const {
  return std::all_of(offsets.begin(), offsets.end(), [&](Index offset) {
    const HoleController* cell = Find(anchor + offset);
    return cell && cell->gameObject()->activeSelf();
  });
}

void LevelBuilder::Refuse(const char* what, Index at) const {
  engine::Log::Error(
      fmt::format("LevelBuilder: level {}: the {} at ({}, {}) does not fit on the board; it is "
                  "left out",
                  Level, what, at.x, at.y));
}
