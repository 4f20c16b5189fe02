// The filling load-progress image.
#include "framework/scenes/LoadingIndicator.h"

#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/Listener.h"

namespace Kelvo::SceneManagement {

// Between enabling and disabling, the image's fill follows the loader's progress event. Awake has
// to fetch the image first, because OnEnable writes to it before subscribing.
void LoadingIndicator::Awake() { indicator = GetComponent<engine::Image>(); }

void LoadingIndicator::OnEnable() {
  indicator->set_fillAmount(0);
  SceneLoaderBase::OnLoadProgressChange += Listener<float>(this, &LoadingIndicator::UpdateIndicator);
}

void LoadingIndicator::OnDisable() {
  // Names the same object and method as OnEnable, which is how the subscription is matched.
  SceneLoaderBase::OnLoadProgressChange -= Listener<float>(this, &LoadingIndicator::UpdateIndicator);
}

void LoadingIndicator::UpdateIndicator(float progress) { indicator->set_fillAmount(progress); }

}  // namespace Kelvo::SceneManagement
