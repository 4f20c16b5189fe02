// A sea-duel stone: a chain of boxes, broken by a dig of any box in it; it bobs with its anchor
// box.
#pragma once

#include "game/cells/HoleController3.h"
#include "game/stones/DuelStone.h"

class StoneController3 : public DuelStone<HoleController3> {
 public:
  // A sea stone is a chain over its boxes: "chain_" and the kind's name.
  static constexpr const char* kPicturePrefix = "chain_";
  static constexpr float kCrashFade = 0.3f;

  void CrashStone() { Crash(kCrashFade); }

 protected:
  void BreakInPlace() override { CrashStone(); }
};
