// A load-progress view: a rectangle whose right edge follows the scene loader's progress across
// its parent while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo::SceneManagement {

class LoadingProgressRect : public engine::Component {
 public:
  // This object's own rectangle, taken when it wakes. (It hides Component::transform() in this
  // class; the rectangle is the same object.)
  engine::Ref<engine::RectTransform> transform;

  void Awake() override;
  // Collapses the rectangle onto its left edge and follows the progress.
  void OnEnable() override;
  void OnDisable() override;
  // The upper-right anchor = (`percent`, 1); the lower-left anchor stays as placed.
  void OnLoadProgressChange(float percent);
};

}  // namespace Kelvo::SceneManagement
