/*
 * Recomputes the depth each frame from the current height, so a figure that moves up or down is
 * sorted anew; equal height ends are warned about once.
 */
#include "game/props/ZSorter.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using namespace engine;

float ZSorter::DepthFor(float y) const {
  if (PosYMinMax.x == PosYMinMax.y) return (MinMaxZ.x + MinMaxZ.y) / 2;
  // With the default ranges y = 1 gives (1 - 4) * 100 / -6 = 50, so z = -1 - 4 = -5.
  const float percent = (y - PosYMinMax.x) * 100 / (PosYMinMax.y - PosYMinMax.x);
  return MinMaxZ.x + percent * (MinMaxZ.y - MinMaxZ.x) / 100;
}

void ZSorter::Update() {
  if (PosYMinMax.x == PosYMinMax.y && !warned_) {
    warned_ = true;
    Log::Warning(
        fmt::format("ZSorter: {} has both height ends at {}, so it stands at depth {}; "
                    "give PosYMinMax two different heights",
                    gameObject()->name(), PosYMinMax.x, DepthFor(PosYMinMax.x)));
  }
  Vector3 at = transform()->position();
  at.z = DepthFor(at.y);
  transform()->set_position(at);
}
