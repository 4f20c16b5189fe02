// A load-progress view: fills its image by the scene loader's progress while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Kelvo::SceneManagement {

class LoadingIndicator : public engine::Component {
 public:
  // The image on this object, taken when it wakes.
  engine::Ref<engine::Image> indicator;

  void Awake() override;
  // Empties the image and follows the progress.
  void OnEnable() override;
  void OnDisable() override;
  // The fill amount = `progress`, a fraction from 0 to 1.
  void UpdateIndicator(float progress);
};

}  // namespace Kelvo::SceneManagement
