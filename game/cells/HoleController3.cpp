#include "game/cells/HoleController3.h"

#include "audio/AudioController.h"

std::function<bool()> HoleController3::Use1Shovel;

bool HoleController3::CanMarkSometime() const {
  return !covered && !extractedTreasure && !isMarked && gameObject()->activeInHierarchy();
}

void HoleController3::Mark() {
  // Checked before the shovel is taken, so a second tap on a marked box spends nothing.
  if (!CanMark() || !Use1Shovel || !Use1Shovel()) return;
  isMarked = true;
}

void HoleController3::PiratMark() {
  if (CanMark()) isMarked = true;
}

void HoleController3::Dig(bool /*isRuvoDig*/) {
  if (!isMarked || isDiged) return;
  if (countInterfereOnMe > 0 || UnderStone) {
    // A chained box breaks its chain instead of opening; the mark is lost.
    UnderStone = false;
    isMarked = false;
    return;
  }
  isDiged = true;
  Kelvo::AudioController::PlaySound("Explode Box", Kelvo::StreamGroup::FX, 1, false);
}

void HoleController3::CoverHole() {
  covered = true;
  isMarked = false;
}

void HoleController3::ExtractStone() {
  UnderStone = false;
  Kelvo::AudioController::PlaySound("Explode Chain of Box", Kelvo::StreamGroup::FX, 1, false);
}
