/*
 * Runs completion listeners under one try, at once or from a next-frame call owning them.
 */
#include "audio/SoundAction.h"

#include <utility>

#include "framework/services/NextFrameCall.h"
#include "framework/utils/Utils.h"

namespace Kelvo::Audio {

void RunSoundAction(const SoundAction& action, const std::string& tag) {
  // With three listeners, a throw from the second skips the third.
  try {
    for (const Listener<>& listener : action) listener();
  } catch (...) {
    Utils::LogCurrentException(tag);
  }
}

void RunSoundActionNextFrame(SoundAction action) {
  if (action.empty()) return;
  NextFrameCall::Add([action = std::move(action)] { RunSoundAction(action, "Audio On Complete"); });
}

}  // namespace Kelvo::Audio
