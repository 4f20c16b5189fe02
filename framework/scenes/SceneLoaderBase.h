// The scene loader: the scene switch that runs, if any.
#pragma once

#include <memory>

#include "framework/scenes/TransitionHandler.h"

namespace Kelvo::SceneManagement {

class SceneLoaderBase {
 public:
  // The running switch; none between switches.
  static std::shared_ptr<TransitionHandler> transition;

  // Whether a switch runs.
  static bool IsLoadingLevel() { return transition != nullptr; }
};

}  // namespace Kelvo::SceneManagement
