/*
 * Carries a dig cell from a tap to an open hole and back to sand. Mark spends a shovel and leaves
 * a mark, Dig turns that mark into a hole and passes the dig on to the linked stones and piece,
 * and Swamp or CoverHole clears it. Being dug has no flag of its own: IsDug reads it from the
 * pictures, so showing or hiding a hole picture changes the cell's state. SetTreasure and SetStone
 * run on the anchor cell and use `cellAt` to reach the others.
 */
#include "game/cells/HoleController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/cells/CellPictures.h"
#include "game/stones/StoneController.h"

void HoleController::Awake() {
  // Swamp(delay) starts the wash through this name, so the two strings must match.
  RegisterMethod("Swamp", [this] { Swamp(); });
}

bool HoleController::IsDug() const {
  return CellPictures::Shown(Hole.get()) || CellPictures::Shown(HoleWithTreasure.get());
}

void HoleController::Mark() {
  DigTurn* turn = DigContext::RunningIn(Context);
  // All these tests come before the shovel is spent, so a tap on a marked, covered or blocked cell
  // costs nothing.
  if (!turn || covered || extractedTreasure || UnderStone || isMarked || turn->ShovelCount() == 0 ||
      countInterfereOnMe != 0)
    return;
  CellPictures::Show(ImageCros.get(), true);
  // Set before Use1Shovel, so whatever the turn does in that call already finds the cell marked.
  isMarked = true;
  turn->Use1Shovel();
}

void HoleController::Dig() {
  // A critter on the cell keeps the mark waiting for a later dig.
  if (!isMarked || countInterfereOnMe > 0) return;
  CellPictures::Show(ImageCros.get(), false);
  CellPictures::Show(Hole.get(), true);
  if (ParticleDig) ParticleDig->Play(true);
  for (const auto& stone : Stone) {
    if (!stone) continue;
    stone->Dig(this);
    // Shown again after each stone's Dig, so the hole stays up even if that call hid it.
    CellPictures::Show(Hole.get(), true);
  }
  if (Treasure) {
    // The pictures are settled before the piece is told: if its Dig leads to ExtractTreasure on
    // this cell, the pictures chosen there must be the last ones set.
    CellPictures::Show(HoleWithTreasure.get(), true);
    if (Shiny) Shiny->Play();
    CellPictures::Show(Hole.get(), false);
    Treasure->Dig(this);
  }
  isMarked = false;
}

void HoleController::CoverHole() {
  covered = true;
  // The cross goes on showing while it fades, though the mark is gone at once; test isMarked, not
  // the picture.
  if (CellPictures::Shown(ImageCros.get())) FadeAndOf(ImageCros.get());
  isMarked = false;
}

void HoleController::ExtractTreasure(bool enableHole) {
  // From here on Mark refuses the cell and Swamp leaves its open hole alone.
  extractedTreasure = true;
  CellPictures::Show(HoleWithTreasure.get(), false);
  if (Shiny) Shiny->Stop();
  CellPictures::Show(Hole.get(), enableHole);
  Treasure = nullptr;
  for (const auto& stone : Stone)
    if (stone) stone->DigBesideTreasure();
}

float HoleController::Swamp(float delay) {
  Invoke("Swamp", delay);
  // The result leaves out `delay`: with a duration of 2 s, a lifetime of 1 s and a delay of 5 s it
  // is 3, while the sand ends about 8 s after the call.
  return SandWind ? SandWind->duration + SandWind->startLifetime : 0;
}

void HoleController::Swamp() {
  if (SandWind) SandWind->Play();
  if (CellPictures::Shown(ImageCros.get())) FadeAndOf(ImageCros.get());
  if (CellPictures::Shown(Hole.get()) && !extractedTreasure) FadeAndOf(Hole.get());
  if (CellPictures::Shown(HoleWithTreasure.get())) {
    if (Shiny) Shiny->Stop();
    FadeAndOf(HoleWithTreasure.get());
  }
  isMarked = false;
  if (Treasure) Treasure->Swamp();
  for (const auto& stone : Stone)
    if (stone) stone->Swamp();
}

void HoleController::SetTreasure(TypeTreasure type, Rotation rotation, const FootprintMasks& masks,
                                 const CellAt& cellAt) {
  if (type == TypeTreasure::None) return;
  const ArrayLayout* map = masks.Treasure(type);
  if (!map) {
    engine::Log::Warning("HoleController: no piece template for type " +
                         std::to_string(static_cast<int>(type)) + "; the cell stays empty");
    return;
  }
  TreasureController* piece = TreasureController::Create(this, type, *map, rotation);
  // Offsets count from this anchor cell; those for which `cellAt` finds no cell are skipped.
  for (::Index offset : piece->GetSelectedIndex())
    if (HoleController* cell = cellAt(Index + offset)) cell->Treasure = piece;
}

void HoleController::SetStone(TypeStone type, Rotation rotation, const FootprintMasks& masks,
                              const CellAt& cellAt) {
  if (type == TypeStone::None) return;
  const ArrayLayout* map = masks.Stone(type);
  if (!map) {
    engine::Log::Warning("HoleController: no stone template for type " +
                         std::to_string(static_cast<int>(type)) + "; the cell stays free");
    return;
  }
  StoneController::Create(this, *map, rotation)->TakePlace(Index, cellAt);
}

void HoleController::ShowHintsDig() {
  if (isMarked) return;
  engine::Ref<HoleController> self(this);
  // A mark made meanwhile keeps its cross.
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        if (self && !self->isMarked) CellPictures::Show(self->ImageCros.get(), true);
      },
      1);
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        if (self && !self->isMarked) CellPictures::Show(self->ImageCros.get(), false);
      },
      3);
}

void HoleController::FadeAndOf(engine::Image* img) { CellPictures::FadeAndOf(img); }
