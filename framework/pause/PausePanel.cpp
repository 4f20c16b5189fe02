/*
 * Mirrors PauseManager's state on the screen and sends the player's input back to it. The back key
 * and the backdrop only change the pause; the panel itself moves when OnPauseChanged hears the
 * result. OnEnable and OnDisable add and remove the handlers that Awake creates.
 */
#include "framework/pause/PausePanel.h"

#include "framework/ads/AdsInterop.h"
#include "framework/pause/PauseManager.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Kelvo {

using SceneManagement::SceneLoaderBase;
using SceneManagement::SleeplessSceneBaseOffer;

void PausePanel::Awake() {
  DialoguePanel::Awake();
  onKey_ = KeyListener::Handler(this, &PausePanel::OnKey);
  onPause_ = Listener<bool>(this, &PausePanel::OnPauseChanged);
}

void PausePanel::Start() {
  // Hidden at once, without a tween. The sleep offer is looked up only afterwards, so this call
  // does not use it to set the timeout.
  ShowPannel(false, false);
  sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  ShowPannel(PauseManager::IsPaused(), true);
  PauseManager::OnPause += onPause_;
  if (show_on_esc) KeyListener::AddKey(engine::KeyCode::Escape, onKey_);
}

void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  // Unsubscribed first, so the resume below does not call OnPauseChanged on a panel being
  // disabled.
  PauseManager::OnPause -= onPause_;
  // Leaving a scene with the panel open ends the player's pause.
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  if (show_on_esc) KeyListener::OnKeyPressed -= onKey_;
}

void PausePanel::OnKey(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape) PauseManager::TogglePause();
}

void PausePanel::OnPauseChanged(bool pause) {
  if (ADS::AdsInterop::interstitial_shown || ADS::AdsInterop::rewarded_shown) return;
  ShowPannel(pause, true);
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  if (!sleeplessScene) return;
  SleeplessSceneBaseOffer::SetSleepTimeout(
      !param && sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName()));
}

void PausePanel::OnApplicationPause(bool paused) {
  if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

}  // namespace Kelvo
