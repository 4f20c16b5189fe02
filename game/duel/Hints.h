// Plays a spoken or sound hint and tells the caller at once how long it lasts.
#pragma once

#include <functional>
#include <string>

class Hints {
 public:
  // `callback` gets the started sound's time left in seconds.
  static void PlayHints(const std::string& snd_name, const std::function<void(float)>& callback);
};
