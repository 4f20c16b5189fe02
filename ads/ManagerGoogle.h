// The static ads facade: the ads-off switch, the show-interval rules with the faked close of a
// refused show, the start-up search for an ads manager, and the banner lifecycle registry.
#pragma once

#include <string>

namespace Kelvo::ADS::Core {
class SmallBannerAdLifecycle;
class NativeBannerAdLifecycle;
}  // namespace Kelvo::ADS::Core

// Its state is set up at its first use and lasts for the process. Main thread only.
class ManagerGoogle {
 public:
  // Start-up method after the first scene: after the gate, Init 0.5 s later in real time.
  static void StaticAwake();
  // Initialises the installed ads manager with the ads-on state; without one, looks again
  // 1 s later in real time, without end.
  static void Init();

  static bool IsAdmobEnabled();
  // The interop's ads-enabled notification: stores the state and its preference.
  static void OnAdsEnalbedChanged(bool enabled);
  static void LogMessage(const std::string& message);

  // Seconds of game time between interstitials: the settings' ads_interstitial_delay.
  static float interstitial_time();
  // True when an interstitial shows now or already showed; false after a refusal, answered by
  // a faked close on the next frame.
  static bool ShowInterstitial(bool not_used_arg, bool force_show);
  // The same without force, result dropped.
  static void ShowInterstitial();
  static bool IsDisplayedInterstitial();
  static bool IsInterDelayPassed();
  static void ResetLastInterstitialTime();
  // The interop's interstitial-closed notification: a real close restarts the delay.
  static void InterstitialClosed();

  // The first lifecycle of each kind registers itself here and unregisters when deleted.
  static Kelvo::ADS::Core::SmallBannerAdLifecycle* small_banner_lifecycle;
  static Kelvo::ADS::Core::NativeBannerAdLifecycle* native_banner_lifecycle;
};
