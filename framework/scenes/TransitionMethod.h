// How a scene switch looks.
#pragma once

namespace Kelvo::SceneManagement {

enum class TransitionMethod {
  Default = 0,  // take the settings' transition_method
  Tween = 1,    // fade, loading widgets and preloads
  None = 2,     // no fade
};

}  // namespace Kelvo::SceneManagement
