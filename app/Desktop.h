// A run with a display: the game's window with its drawing, the mouse, touch and keys as the
// player's input, and sound out.
#pragma once

#include <optional>
#include <string>

#include "presentation/GameView.h"
#include "presentation/SdlAudio.h"
#include "presentation/SdlInput.h"

namespace engine {
class Player;
}

class Desktop {
 public:
  // Opens the window, its input and the sound for the running player. False, with one log
  // line, when there is no display: the run goes on headless.
  bool Open(engine::Player& player);

  // The window's waiting events, as input and resizes, before a frame is stepped.
  void PumpEvents();
  // After a frame: what plays goes to the sound out, and the frame is drawn and shown.
  void ShowFrame();
  // Written from the next frame shown.
  void RequestScreenshot(const std::string& file);

 private:
  presentation::GameView view_;
  std::optional<presentation::SdlInput> input_;
  std::optional<presentation::SdlAudio> audio_;
};
