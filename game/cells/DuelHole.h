// What the beach and sea duel cells share: marking by the child's tap (one shovel each) or by
// the pirate, digging by a digger, covering, and the pieces and stones that come off them.
// `Cell` names its own shovel source and sounds; `PieceT` is the variant's buried piece.
#pragma once

#include "audio/AudioController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/levels/Index.h"

template <typename Cell, typename PieceT>
class DuelHole : public engine::Component {
 public:
  using Piece = PieceT;

  // The piece covering this cell; every cell of its footprint points at it.
  engine::Ref<Piece> Treasure;
  ::Index Index;
  bool UnderStone = false;
  bool isMarked = false;
  int countInterfereOnMe = 0;
  bool extractedTreasure = false;
  bool covered = false;
  bool isDiged = false;

  bool IsCover() const { return covered; }
  bool CanMarkSometime() const {
    return !covered && !extractedTreasure && !isMarked && gameObject()->activeInHierarchy();
  }
  bool CanMark() const { return CanMarkSometime() && countInterfereOnMe == 0; }
  bool IsMarked() const { return isMarked && !isDiged; }

  void Mark() {
    // Checked before the shovel is taken, so a second tap on a marked cell spends nothing.
    if (!CanMark() || !Cell::Use1Shovel || !Cell::Use1Shovel()) return;
    isMarked = true;
    Play(Cell::kMarkSound);
  }
  void PiratMark() {
    if (CanMark()) isMarked = true;
  }
  void Dig(bool isRuvoDig) {
    if (!isMarked || isDiged) return;
    if (countInterfereOnMe > 0 || UnderStone) {
      // The mark is lost and its shovel stays spent; a stone breaks instead of the cell.
      UnderStone = false;
      isMarked = false;
      return;
    }
    isDiged = true;
    Play(Cell::kDigSound);
    if (Treasure) Treasure->Dig(static_cast<Cell*>(this), isRuvoDig);
  }
  void CoverHole() {
    covered = true;
    isMarked = false;
  }
  void UncoverHole() { covered = false; }
  void ExtractStone() {
    UnderStone = false;
    Play(Cell::kStoneSound);
  }
  void ExtractTreasure() {
    extractedTreasure = true;
    Treasure = nullptr;
  }

  void OnMouseDown() override { Mark(); }

 private:
  static void Play(const char* sound) {
    if (sound) Kelvo::AudioController::PlaySound(sound, Kelvo::StreamGroup::FX, 1, false);
  }
};
