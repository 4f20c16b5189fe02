/*
 * Keeps the choice in memory and lets a buzz through only while it is on. Vibrate checks the
 * choice, the platform and the length before entering Java, where CallNative gets the activity,
 * then its vibrator service, then calls the method. The cached choice and the failure flag are
 * shared by all callers and last for one run.
 */
#include "audio/Vibration.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/ProcessState.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utils/Utils.h"
#include "platform/java/AndroidDevice.h"
#include "platform/java/AndroidVibrator.h"
#include "platform/java/JavaClass.h"

namespace Kelvo {

namespace {

constexpr const char* kEnabledPref = "vibroEnabled";
constexpr const char* kTag = "Vibration";

// Empty means not read yet, which differs from a stored 0.
std::optional<int> state;
bool native_failed = false;
engine::ProcessState::Entry reset([] {
  state.reset();
  native_failed = false;
  Vibration::OnVibroEnabled = {};
});

}  // namespace

CallbackList<bool> Vibration::OnVibroEnabled;

int& Vibration::valid_state() {
  if (!state) state = engine::PlayerPrefs::GetInt(kEnabledPref, 1);
  return *state;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    engine::PlayerPrefs::SetInt(kEnabledPref, enabled ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // Set before the event, so a listener that asks IsEnabled gets the new value.
  valid_state() = enabled ? 1 : 0;
  try {
    OnVibroEnabled.Invoke(enabled);
  } catch (...) {
    Utils::LogCurrentException(kTag);
  }
}

// Only 1 counts as on; a stored 2 would read as off.
bool Vibration::IsEnabled() { return valid_state() == 1; }

void Vibration::Vibrate(int64_t milliseconds) {
  // Zero and negative lengths end here; the cap below turns 3000000000 into 2147483647 rather than
  // letting the cast wrap.
  if (!IsEnabled() || !IsAllowPlatform(engine::Application::platform()) || milliseconds <= 0)
    return;
  // The bridge carries 32-bit integers; longer than 24 days is long enough.
  CallNative("vibrate", static_cast<int32_t>(std::min<int64_t>(
                            milliseconds, std::numeric_limits<int32_t>::max())));
}

bool Vibration::IsAllowPlatform(engine::RuntimePlatform platform) {
  return platform == engine::RuntimePlatform::Android;
}

void Vibration::CallNative(const std::string& nameMethod, int32_t milliseconds) {
  if (native_failed) return;
  using platform::java::JavaObject;
  try {
    const auto activity = platform::java::JavaClass(platform::java::AndroidDevice::kPlayerClass)
                              .GetStatic<JavaObject>("currentActivity");
    const auto vibrator =
        activity.Call<JavaObject>("getSystemService", platform::java::AndroidVibrator::kServiceName);
    vibrator.Call(nameMethod, milliseconds);
  } catch (...) {
    native_failed = true;
    Utils::LogCurrentException(kTag);
  }
}

}  // namespace Kelvo
