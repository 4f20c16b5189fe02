#include "game/cells/HoleController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITweens.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/stones/StoneController.h"

std::function<int()> HoleController::ShovelCount;
std::function<void()> HoleController::Use1Shovel;

void HoleController::Awake() {
  RegisterMethod("Swamp", [this] { Swamp(); });
}

bool HoleController::IsDug() const { return Shown(Hole) || Shown(HoleWithTreasure); }

void HoleController::Mark() {
  const int shovels = ShovelCount ? ShovelCount() : 0;
  if (covered || extractedTreasure || UnderStone || isMarked || shovels == 0 ||
      countInterfereOnMe != 0)
    return;
  Show(ImageCros, true);
  isMarked = true;
  if (Use1Shovel) Use1Shovel();
}

void HoleController::Dig() {
  // A critter on the cell keeps the mark waiting for a later dig.
  if (!isMarked || countInterfereOnMe > 0) return;
  Show(ImageCros, false);
  Show(Hole, true);
  if (ParticleDig) ParticleDig->Play(true);
  for (const auto& stone : Stone) {
    if (!stone) continue;
    stone->Dig(this);
    Show(Hole, true);
  }
  if (Treasure) {
    Show(HoleWithTreasure, true);
    if (Shiny) Shiny->Play();
    Show(Hole, false);
    Treasure->Dig(this);
  }
  isMarked = false;
}

void HoleController::CoverHole() {
  covered = true;
  if (Shown(ImageCros)) FadeAndOf(ImageCros.get());
  isMarked = false;
}

void HoleController::ExtractTreasure(bool enableHole) {
  extractedTreasure = true;
  Show(HoleWithTreasure, false);
  if (Shiny) Shiny->Stop();
  Show(Hole, enableHole);
  Treasure = nullptr;
  for (const auto& stone : Stone)
    if (stone) stone->DigBesideTreasure();
}

float HoleController::Swamp(float delay) {
  Invoke("Swamp", delay);
  return SandWind ? SandWind->duration + SandWind->startLifetime : 0;
}

void HoleController::Swamp() {
  if (SandWind) SandWind->Play();
  if (Shown(ImageCros)) FadeAndOf(ImageCros.get());
  if (Shown(Hole) && !extractedTreasure) FadeAndOf(Hole.get());
  if (Shown(HoleWithTreasure)) {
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
        if (self && !self->isMarked) Show(self->ImageCros, true);
      },
      1);
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        if (self && !self->isMarked) Show(self->ImageCros, false);
      },
      3);
}

void HoleController::FadeAndOf(engine::Image* img) {
  const engine::Color color = img->color;
  engine::Ref<engine::Image> target(img);
  engine::UITweens::ToColor(img, {color.r, color.g, color.b, 0}, 1)
      ->SetDelay(1.5f)
      ->OnComplete([target, color] {
        if (!target) return;
        target->gameObject()->SetActive(false);
        target->color = {color.r, color.g, color.b, 1};
      });
}

bool HoleController::Shown(const engine::Ref<engine::Image>& img) {
  return img && img->gameObject()->activeSelf();
}

void HoleController::Show(const engine::Ref<engine::Image>& img, bool shown) {
  if (img) img->gameObject()->SetActive(shown);
}
