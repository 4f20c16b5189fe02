// Marks a canvas whose elements take pointer hits.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Component {};

}  // namespace engine
