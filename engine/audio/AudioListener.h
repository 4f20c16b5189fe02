// The global listener: its pause holds every source that does not ignore it, and its volume
// scales all output. Both start afresh with every Player.
#pragma once

namespace engine {

class AudioListener {
 public:
  static bool pause();
  static void set_pause(bool paused);
  static float volume();
  static void set_volume(float volume);
};

}  // namespace engine
