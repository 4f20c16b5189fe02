// Ties the tweens to the game's pause: a pause holds every running tween, and the resume plays
// on exactly the tweens that the pause held.
#pragma once

namespace Kelvo {

class TweenInit {
 public:
  // Start-up after the first scene.
  static void InitDefault();
  static void OnPause(bool paused);
};

}  // namespace Kelvo
