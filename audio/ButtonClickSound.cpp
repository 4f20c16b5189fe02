/*
 * Answers a click with a sound, whose name is read from the settings on each click, and then a 20
 * ms vibration request.
 */
#include "audio/ButtonClickSound.h"

#include <string>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/Vibration.h"
#include "framework/settings/KelvoSettings.h"

namespace Kelvo {

void ButtonClickSound::OnPointerClick(const engine::PointerEventData&) {
  Audio::AudioControllerBase::Play(std::vector<std::string>{KelvoSettings::settings().click_btn_sound})
      .IgnorePause(true)
      .Start();
  Vibration::Vibrate(20);
}

}  // namespace Kelvo
