// A dig-mode board cell: sand that the child's tap marks (one shovel each), the hero digs, the
// wave washes back and the moving board covers; pieces and stones are placed from it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/cells/DigTurn.h"
#include "game/levels/FootprintMasks.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"
#include "game/pieces/TreasureController.h"

class StoneController;

class HoleController : public engine::Component {
 public:
  // A cell of the same board by address; none off the board. Given by the board builder.
  using CellAt = std::function<HoleController*(::Index)>;

  // The scene's running turn, handed on to the pieces and stones placed from this cell; with
  // none running, taps mark nothing.
  engine::Ref<DigContext> Context;
  engine::Ref<engine::Image> ImageCros;
  engine::Ref<engine::Image> Hole;
  engine::Ref<engine::Image> HoleWithTreasure;
  engine::Ref<engine::ParticleSystem> Shiny;
  engine::Ref<engine::ParticleSystem> ParticleDig;
  engine::Ref<engine::ParticleSystem> SandWind;
  // The piece covering this cell; every cell of its footprint points at it.
  engine::Ref<TreasureController> Treasure;
  // Every stone lying on this cell or bordering it.
  std::vector<engine::Ref<StoneController>> Stone;
  bool UnderStone = false;
  ::Index Index;
  bool isMarked = false;
  int countInterfereOnMe = 0;
  bool extractedTreasure = false;
  bool covered = false;

  bool IsCover() const { return covered; }
  // Dug: a hole shows, with or without part of a piece in it.
  bool IsDug() const;

  void Mark();
  void Dig();
  // The shovel spent on the mark is not returned.
  void CoverHole();
  void UncoverHole() { covered = false; }
  void TackePlaceInterfere() { ++countInterfereOnMe; }
  void ReleasePlaceInterfere() { --countInterfereOnMe; }
  void ExtractStone() { UnderStone = false; }
  // `enableHole`: the piece leaves no whole-piece hole of its own, so this cell shows one.
  void ExtractTreasure(bool enableHole);
  // Washes the cell after `delay` seconds; the seconds the blown sand lasts.
  float Swamp(float delay);
  void Swamp();

  // For the anchor cell of a piece or stone of the level; type None places nothing.
  void SetTreasure(TypeTreasure type, Rotation rotation, const FootprintMasks& masks,
                   const CellAt& cellAt);
  void SetStone(TypeStone type, Rotation rotation, const FootprintMasks& masks,
                const CellAt& cellAt);

  // Flashes the mark cross from 1 s to 3 s from now, unless the cell is marked.
  void ShowHintsDig();
  // Fades a picture out after 1.5 s over 1 s, then hides it opaque again for its next showing.
  void FadeAndOf(engine::Image* img);

  void Awake() override;
  void OnMouseDown() override { Mark(); }
};
