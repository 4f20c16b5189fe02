// The ads facade's set-up, start-up polling and interstitial rule.
#include "ads/ManagerGoogle.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/ads/AdsInterop.h"
#include "framework/services/DelayedCallHandler.h"
#include "framework/services/NextFrameCall.h"
#include "framework/settings/AwakeStatic.h"
#include "framework/settings/KelvoSettings.h"

using Kelvo::ADS::AdsInterop;

// Neither pointer owns its lifecycle. Whoever makes a lifecycle keeps it alive, and its destructor
// clears the pointer.
Kelvo::ADS::Core::SmallBannerAdLifecycle* ManagerGoogle::small_banner_lifecycle = nullptr;
Kelvo::ADS::Core::NativeBannerAdLifecycle* ManagerGoogle::native_banner_lifecycle = nullptr;

namespace {

constexpr const char* kAdmobDisabled = "AdmobDisabled";

struct State {
  // Stays true where the preference is not read, which is anywhere but a mobile device or the
  // editor.
  bool ads_enabled = true;
  // Game time of the last real interstitial close.
  float last_interstitial_time = 0;
};

std::optional<State> state;

// The lifecycles' destructors compare these pointers with themselves before clearing them, so it
// does not matter whether this reset or the deletion of a lifecycle comes first.
engine::ProcessState::Entry reset([] {
  state.reset();
  ManagerGoogle::small_banner_lifecycle = nullptr;
  ManagerGoogle::native_banner_lifecycle = nullptr;
});

// The class set-up at the first use.
State& Facade() {
  if (state) return *state;
  // The state exists before the steps below, so a call that comes back into Facade during them
  // returns at once instead of setting up and subscribing a second time.
  state.emplace();
  // The preference is stored inverted: a missing key reads as 0 and means ads on, and 1 means ads
  // off.
  if (engine::Application::isMobilePlatform() || engine::Application::isEditor())
    state->ads_enabled = engine::PlayerPrefs::GetInt(kAdmobDisabled, 0) == 0;
  AdsInterop::OnInterstitialClosed += &ManagerGoogle::InterstitialClosed;
  AdsInterop::OnAdsEnabled = AdsInterop::OnAdsEnabled + &ManagerGoogle::OnAdsEnalbedChanged;
  return *state;
}

float Now() { return engine::Time::time(); }

// Every caller waiting for a close, the scene switch among them, goes on.
void FakeInterstitialClose() { Kelvo::NextFrameCall::Add(&AdsInterop::InterstitialClosed); }

}  // namespace

void ManagerGoogle::StaticAwake() {
  // Called for its effect: it subscribes the facade to the interop's notifications before any ad
  // can be asked for here.
  Facade();
  Kelvo::AwakeStatic::Done("ManagerGoogle");
  Kelvo::DelayedCallHandler::DelayedCall(&ManagerGoogle::Init, 0.5f, true);
}

void ManagerGoogle::Init() {
  const bool ads_enabled = Facade().ads_enabled;
  // Each retry starts from the top and reads the flag again, so a change made while waiting
  // reaches InitialiseAds.
  if (!AdsInterop::manager) {
    Kelvo::DelayedCallHandler::DelayedCall(&ManagerGoogle::Init, 1.0f, true);
    return;
  }
  LogMessage("Initializing");
  AdsInterop::InitialiseAds(ads_enabled);
}

bool ManagerGoogle::IsAdmobEnabled() { return Facade().ads_enabled; }

void ManagerGoogle::OnAdsEnalbedChanged(bool enabled) {
  LogMessage(std::string("Ads enable changed to ") + (enabled ? "True" : "False"));
  Facade().ads_enabled = enabled;
  engine::PlayerPrefs::SetInt(kAdmobDisabled, enabled ? 0 : 1);
  Kelvo::NextFrameCall::SavePrefs();
}

void ManagerGoogle::LogMessage(const std::string& message) {
  if (Kelvo::KelvoSettings::settings().manager_google_debug)
    engine::Log::Debug("ManagerGoogle Ads\t" + message);
}

float ManagerGoogle::interstitial_time() {
  return Kelvo::KelvoSettings::settings().ads_interstitial_delay;
}

bool ManagerGoogle::ShowInterstitial(bool /*not_used_arg*/, bool force_show) {
  State& facade = Facade();
  if (facade.ads_enabled) {
    // Checked before force_show, so even a forced call does not put a second ad over the first.
    if (IsDisplayedInterstitial()) {
      // The displayed ad's own close will come.
      engine::Log::Error("Interstitial ad already displayed");
      return true;
    }
    // Force skips the interval only; the ads-off switch and the displayed check above still hold.
    if (force_show || IsInterDelayPassed()) {
      LogMessage("Try Show interstitial");
      if (AdsInterop::ShowInterstitialAd()) return true;
      LogMessage("Interstitial No Fill");
    } else {
      LogMessage(fmt::format("It not time to show interstitial, now={} last={}", Now(),
                             facade.last_interstitial_time));
    }
  }
  // Reached with ads off, too early or without fill. The close is queued rather than called, so
  // the caller gets its false before the close arrives.
  FakeInterstitialClose();
  return false;
}

void ManagerGoogle::ShowInterstitial() { ShowInterstitial(false, false); }

bool ManagerGoogle::IsDisplayedInterstitial() {
  Facade();
  return AdsInterop::interstitial_shown;
}

bool ManagerGoogle::IsInterDelayPassed() {
  // The bound is inclusive: with a delay of 60 and a last close at 100, a show is refused at 159.9
  // and allowed at 160. As the last time starts at 0, the first unforced show waits for the delay
  // too.
  return Now() - Facade().last_interstitial_time >= interstitial_time();
}

void ManagerGoogle::ResetLastInterstitialTime() {
  Facade().last_interstitial_time = Now();
  LogMessage("Set delay for next show Interstitial");
}

void ManagerGoogle::InterstitialClosed() {
  Facade();
  LogMessage("InterstitialClosed");
  // The interop clears its flag after its listeners, so the flag tells a real close.
  if (AdsInterop::interstitial_shown) ResetLastInterstitialTime();
}
