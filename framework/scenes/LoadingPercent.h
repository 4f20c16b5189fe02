// A load-progress view: shows the scene loader's progress as a percentage while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Kelvo::SceneManagement {

class LoadingPercent : public engine::Component {
 public:
  // The text on this object, taken when it wakes.
  engine::Ref<engine::Text> percent_field;

  void Awake() override;
  // Clears the text and follows the progress.
  void OnEnable() override;
  void OnDisable() override;
  // Shows `percent`, a fraction from 0 to 1, with one decimal and the percent sign: 0.5 is
  // "50.0%".
  void UpdatePercent(float percent);
};

}  // namespace Kelvo::SceneManagement
