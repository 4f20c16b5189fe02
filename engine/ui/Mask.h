// Clips its children to its own rectangle: drawing and pointer hits outside it do not count.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Its graphic on the same object gives the shape; raycasts check it (Graphic::Raycast).
class Mask : public Component {};

}  // namespace engine
