/*
 * Mirrors the skeleton through the sign of ScaleX and accepts only skins its data lists.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// Taking abs first makes repeated calls harmless: -2 flipped again stays -2.
void Skeleton::set_flipX(bool flip) { ScaleX = flip ? -std::abs(ScaleX) : std::abs(ScaleX); }

void Skeleton::SetSkin(const std::string& skin) {
  if (!data_ || !data_->HasSkin(skin)) {
    Log::Error("Skeleton: no skin \"" + skin + "\" in skeleton \"" +
               (data_ ? data_->name() : std::string()) + "\"");
    return;
  }
  skin_ = skin;
}

}  // namespace engine
