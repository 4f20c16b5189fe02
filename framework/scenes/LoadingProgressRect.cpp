// The load-progress bar rectangle.
#include "framework/scenes/LoadingProgressRect.h"

#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/Listener.h"

namespace Kelvo::SceneManagement {

// Stretches a bar by moving one anchor as the loader's progress event reports. Awake must fetch
// the rectangle first, since OnEnable writes to it before subscribing.
void LoadingProgressRect::Awake() { transform = GetComponent<engine::RectTransform>(); }

void LoadingProgressRect::OnEnable() {
  transform->anchorMax = {0, 1};
  SceneLoaderBase::OnLoadProgressChange +=
      Listener<float>(this, &LoadingProgressRect::OnLoadProgressChange);
}

void LoadingProgressRect::OnDisable() {
  SceneLoaderBase::OnLoadProgressChange -=
      Listener<float>(this, &LoadingProgressRect::OnLoadProgressChange);
}

// At 0.25 the upper-right anchor sits a quarter of the way across the parent, at its full height.
void LoadingProgressRect::OnLoadProgressChange(float percent) { transform->anchorMax = {percent, 1}; }

}  // namespace Kelvo::SceneManagement
