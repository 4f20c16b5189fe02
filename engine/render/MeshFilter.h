// Holds the object's own mesh, which its renderer draws.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  Mesh mesh;
};

}  // namespace engine
