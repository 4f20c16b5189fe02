#include "game/cells/HoleController2.h"

#include "audio/AudioController.h"

std::function<bool()> HoleController2::Use1Shovel;

bool HoleController2::CanMarkSometime() const {
  return !covered && !extractedTreasure && !isMarked && gameObject()->activeInHierarchy();
}

void HoleController2::Mark() {
  // Checked before the shovel is taken, so a second tap on a marked cell spends nothing.
  if (!CanMark() || !Use1Shovel || !Use1Shovel()) return;
  isMarked = true;
  Kelvo::AudioController::PlaySound("Kopanie", Kelvo::StreamGroup::FX, 1, false);
}

void HoleController2::PiratMark() {
  if (!CanMark()) return;
  isMarked = true;
}

void HoleController2::Dig(bool /*isRuvoDig*/) {
  if (!isMarked || isDiged) return;
  if (countInterfereOnMe > 0 || UnderStone) {
    // The mark is lost and its shovel stays spent; a stone breaks instead of the cell.
    UnderStone = false;
    isMarked = false;
    return;
  }
  isDiged = true;
  Kelvo::AudioController::PlaySound("Sbor Lopat", Kelvo::StreamGroup::FX, 1, false);
}

void HoleController2::CoverHole() {
  covered = true;
  isMarked = false;
}

void HoleController2::ExtractTreasure() { extractedTreasure = true; }
