// The scene loader: the scene switch that runs, if any, and the loading-progress event.
#pragma once

#include <memory>

#include "framework/scenes/TransitionHandler.h"
#include "framework/services/EventAccessor.h"

namespace Kelvo::SceneManagement {

class SceneLoaderBase {
 public:
  // The running switch; none between switches.
  static std::shared_ptr<TransitionHandler> transition;

  // Whether a switch runs.
  static bool IsLoadingLevel() { return transition != nullptr; }

  // The loading progress as a fraction from 0 to 1, on the main thread. Listed like a delegate:
  // in subscription order, the same listener twice is called twice, and a listener that throws
  // ends that notification.
  static const EventAccessor<float> OnLoadProgressChange;
  // Raises OnLoadProgressChange(percent).
  static void ChangeLoadProgress(float percent);
};

}  // namespace Kelvo::SceneManagement
