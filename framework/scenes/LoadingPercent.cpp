// The load-progress percentage.
#include "framework/scenes/LoadingPercent.h"

#include <fmt/format.h>

#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/Listener.h"

namespace Kelvo::SceneManagement {

void LoadingPercent::Awake() { percent_field = GetComponent<engine::Text>(); }

void LoadingPercent::OnEnable() {
  percent_field->text.clear();
  SceneLoaderBase::OnLoadProgressChange += Listener<float>(this, &LoadingPercent::UpdatePercent);
}

void LoadingPercent::OnDisable() {
  SceneLoaderBase::OnLoadProgressChange -= Listener<float>(this, &LoadingPercent::UpdatePercent);
}

// The engine has no locale facility; this is the English style of the percent format.
void LoadingPercent::UpdatePercent(float percent) {
  percent_field->text = fmt::format("{:.1f}%", static_cast<double>(percent) * 100);
}

}  // namespace Kelvo::SceneManagement
