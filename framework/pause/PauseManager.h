// The game's pause: the one place that stops and restarts game time. The player, the
// application going to the background and full-screen ads pause the game, and the player's
// pause wins: neither an ad closing nor the application returning ends it.
#pragma once

#include "engine/core/Routine.h"
#include "framework/services/EventAccessor.h"

namespace Kelvo {

class PauseManager {
 public:
  // Holds the time scale at 0 at every physics step while the game is paused; ends at the
  // first physics step after a resume.
  class UpdateTimeScale : public engine::IEnumerator {
   public:
    UpdateTimeScale() : fixedDelay(engine::WaitForFixedUpdate()) {}
    bool MoveNext() override;
    engine::Yield Current() const override { return fixedDelay; }
    void Reset() override {}

   private:
    engine::Yield fixedDelay;
  };

  // Raised after every change of the pause, with the new state; every listener runs.
  static const EventAccessor<bool> OnPause;

  static bool IsPaused();
  // The player's pause.
  static void SetPause(bool pause);
  // Nothing when already in that state. `save_state` makes it the player's pause (or resume).
  static void SetPause(bool pause, bool save_state);
  static void TogglePause();
  // Start-up after the first scene: ads and the application's pause reach the manager.
  static void Subscribe();
  // Nothing while the player has paused.
  static void AdShown();
  static void AdClosed();

 private:
  static void OnApplicationPause(bool pause);
};

}  // namespace Kelvo
