// The geometry a renderer draws: vertices and, where given, one colour per vertex.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
};

}  // namespace engine
