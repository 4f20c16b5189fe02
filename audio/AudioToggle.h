// The settings toggle for music, sounds or vibration. Its on state means switched off (muted,
// or no vibration); a change by the player is saved. A Music toggle is never shown, a Vibro
// toggle only on Android.
#pragma once

#include "framework/widgets/ToggleButton.h"

namespace Kelvo::Audio {

class AudioToggle : public ToggleButton {
 public:
  enum class Toggles { Music = 0, Sounds = 1, Vibro = 2 };

  Toggles ToggleType = Toggles::Music;

  void Awake() override;
  // Shows the current state without acting on it.
  void OnEnable() override;
  void OnValueChanged(bool val) override;

 private:
  // False while the toggle is set from the current state.
  bool active = false;
};

}  // namespace Kelvo::Audio
