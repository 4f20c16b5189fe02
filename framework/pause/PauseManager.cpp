/*
 * Merges the pauses of the player, the application and full-screen ads into one state that drives
 * the time scale and is announced through OnPause. The two-argument SetPause does the work; the ad
 * and application handlers registered by Subscribe pass `save_state` as false and step back while
 * the player's pause holds.
 */
#include "framework/pause/PauseManager.h"

#include <memory>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsInterop.h"
#include "framework/services/ApplicationEventAgent.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/SafeEvent.h"
#include "framework/settings/AwakeStatic.h"

namespace Kelvo {

namespace {

struct State {
  std::shared_ptr<SafeEvent<bool>> pauseEvent;
  // The pause the player asked for, and whether the game is paused for any reason.
  bool game_paused = false;
  // True with game_paused false means that an ad or the application holds the pause, and its end
  // may lift it.
  bool paused = false;
};

State state;
engine::ProcessState::Entry reset([] { state = {}; });

void AddListener(Listener<bool> call) { state.pauseEvent = state.pauseEvent + std::move(call); }
void RemoveListener(const Listener<bool>& call) { state.pauseEvent = state.pauseEvent - call; }

bool FullScreenAdShown() {
  return ADS::AdsInterop::interstitial_shown || ADS::AdsInterop::rewarded_shown;
}

}  // namespace

const EventAccessor<bool> PauseManager::OnPause{&AddListener, &RemoveListener};

bool PauseManager::UpdateTimeScale::MoveNext() {
  if (!state.paused) return false;
  // Written again at each step, so a time scale changed elsewhere during a pause goes back to 0.
  engine::Time::set_timeScale(0);
  return true;
}

bool PauseManager::IsPaused() { return state.paused; }

void PauseManager::SetPause(bool pause) { SetPause(pause, true); }

void PauseManager::SetPause(bool pause, bool save_state) {
  if (pause == state.paused) return;
  // Set before the listeners run, so that IsPaused already agrees with the value they receive.
  state.paused = pause;
  if (save_state) state.game_paused = pause;
  engine::Time::set_timeScale(pause ? 0.0f : 1.0f);
  if (pause) CoroutineHandler::Start(std::make_shared<UpdateTimeScale>());
  // A listener may drop the last holder of the event.
  if (auto event = state.pauseEvent) event->Invoke(pause);
}

void PauseManager::TogglePause() { SetPause(!IsPaused()); }

void PauseManager::Subscribe() {
  AwakeStatic::Done("Kelvo.PauseManager");
  ADS::AdsInterop::OnInterstitialShown += &AdShown;
  ADS::AdsInterop::OnRewardedShown += &AdShown;
  ADS::AdsInterop::OnInterstitialClosed += &AdClosed;
  ADS::AdsInterop::OnRewardedClosed += &AdClosed;
  ApplicationEventAgent::OnPause += &OnApplicationPause;
}

void PauseManager::OnApplicationPause(bool pause) {
  // Going to the background under an ad and returning must not end the ad's pause; AdClosed does
  // that.
  if (state.game_paused || FullScreenAdShown()) return;
  SetPause(pause, false);
}

void PauseManager::AdShown() {
  if (!state.game_paused) SetPause(true, false);
}

void PauseManager::AdClosed() {
  if (!state.game_paused) SetPause(false, false);
}

}  // namespace Kelvo
