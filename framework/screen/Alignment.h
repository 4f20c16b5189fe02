// Pins its object once to an edge or the centre of what the scene camera shows, with an offset
// in world units or, when relative, in fractions of the half screen.
#pragma once

#include "engine/core/Component.h"

namespace Kelvo {

class Alignment : public engine::Component {
 public:
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

  bool relative = false;
  // Align when the component wakes; else at its first frame.
  bool awakeApply = true;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;
  float yOffset = 0;

  void Awake() override;
  void Start() override;
  void SetAlignment();
  // Authoring aid: centres both alignments and turns the object's place into relative offsets.
  void GetRelativePosition();
};

}  // namespace Kelvo
