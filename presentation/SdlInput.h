// Desktop and touch input into the player. SDL's left mouse button and fingers drive the
// engine's one pointer (down, up, move), Escape and the Android back key are the back key, and
// closing the window asks the application to quit.
//
// SDL gives positions in window coordinates from the top-left corner, mouse positions in
// units of the window's size and finger positions as fractions of it; the engine's screen
// points are pixels of what is drawn (the renderer's output size, kept in the player's screen
// state) from the bottom-left corner. High-density displays make the two sizes differ.
#pragma once

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {
class Player;
}

namespace presentation {

class SdlInput {
 public:
  explicit SdlInput(engine::Player& player);

  // The window's size in SDL's window coordinates. Until set, or until a window resize event,
  // the window is taken to be as large as the engine's screen.
  void SetWindowSize(int width, int height);
  // Takes one event from SDL's queue; events of no interest are ignored.
  void Handle(const SDL_Event& event);

 private:
  // Where the pointer comes from while it is held; one source at a time drives it.
  enum class Holder { None, Mouse, Finger };

  void HandleMouseButton(const SDL_MouseButtonEvent& e, bool down);
  void HandleFinger(const SDL_TouchFingerEvent& e);
  void HandleKey(const SDL_KeyboardEvent& e, bool down);
  void HandleWindow(const SDL_WindowEvent& e);
  // A point in window coordinates, at the centre of the window pixel it names.
  engine::Vector2 FromWindow(int x, int y) const;
  // A finger's position, fractions of the window from its top-left corner.
  engine::Vector2 FromFraction(float x, float y) const;
  // A point measured from the top-left corner of an area of that size, on the engine's screen.
  engine::Vector2 ToScreen(float x, float y, float width, float height) const;

  engine::Player& player_;
  int windowWidth_ = 0;  // 0: as large as the engine's screen
  int windowHeight_ = 0;
  Holder holder_ = Holder::None;
  SDL_FingerID finger_ = 0;
};

}  // namespace presentation
