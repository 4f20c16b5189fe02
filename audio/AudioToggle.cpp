#include "audio/AudioToggle.h"

#include "audio/AudioController.h"
#include "audio/Vibration.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace Kelvo::Audio {

void AudioToggle::Awake() {
  const bool shown =
      ToggleType == Toggles::Sounds ||
      (ToggleType == Toggles::Vibro && Vibration::IsAllowPlatform(engine::Application::platform()));
  // A hidden toggle takes no control and never acts, so only Sounds and Vibro get past here.
  if (!shown) {
    gameObject()->SetActive(false);
    return;
  }
  ToggleButton::Awake();
}

void AudioToggle::OnEnable() {
  // A hidden toggle shown later by hand has no control to set.
  if (!toggle) return;
  active = false;
  SetToggle(ToggleType == Toggles::Vibro ? !Vibration::IsEnabled()
                                         : AudioController::GetGroup(StreamGroup::FX)->IsMuted());
  active = true;
}

void AudioToggle::OnValueChanged(bool val) {
  if (!active) return;
  if (ToggleType == Toggles::Vibro)
    Vibration::SetEnabled(!val, true);
  else
    AudioController::MuteAllStreams(val, true);
}

}  // namespace Kelvo::Audio
