/*
 * Turns SDL events into pointer calls, Escape key events and quit requests for the engine. Handle
 * sends each event to a handler by its type. The mouse and finger handlers share holder_:
 * whichever presses first owns the pointer until it lets go, which keeps each PointerDown paired
 * with its own PointerUp. Positions pass through ToScreen, and window size events update the size
 * that mouse positions are scaled by.
 */
#include "presentation/SdlInput.h"

#include "engine/core/Application.h"
#include "engine/player/Player.h"

namespace presentation {

SdlInput::SdlInput(engine::Player& player) : player_(player) {}

void SdlInput::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

void SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    // Moves count with no button held as well, but while a finger holds the pointer the mouse
    // cannot pull it away.
    case SDL_MOUSEMOTION:
      // Mouse events that SDL makes up from touches would press the pointer twice.
      if (event.motion.which != SDL_TOUCH_MOUSEID && holder_ != Holder::Finger)
        player_.PointerMove(FromWindow(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key, event.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_QUIT:
      engine::Application::Quit();
      break;
    default:
      break;
  }
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& e, bool down) {
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  const engine::Vector2 at = FromWindow(e.x, e.y);
  // A press while a finger holds the pointer is dropped, and so is its release, because the holder
  // is then not the mouse.
  if (down && holder_ == Holder::None) {
    holder_ = Holder::Mouse;
    player_.PointerDown(at);
  } else if (!down && holder_ == Holder::Mouse) {
    holder_ = Holder::None;
    player_.PointerUp(at);
  }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& e) {
  // Touches that SDL makes up from the mouse are already the mouse's.
  if (e.touchId == SDL_MOUSE_TOUCHID) return;
  const engine::Vector2 at = FromFraction(e.x, e.y);
  if (e.type == SDL_FINGERDOWN) {
    // A second finger while one is down does not move the pointer away from the first.
    if (holder_ != Holder::None) return;
    holder_ = Holder::Finger;
    finger_ = e.fingerId;
    player_.PointerDown(at);
    return;
  }
  // finger_ means something only while a finger is the holder. Another finger still down when the
  // first lifts does not take over; it has to be pressed anew.
  if (holder_ != Holder::Finger || e.fingerId != finger_) return;
  if (e.type == SDL_FINGERUP) {
    holder_ = Holder::None;
    player_.PointerUp(at);
  } else {
    player_.PointerMove(at);
  }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& e, bool down) {
  // Key repeat is left out, so holding the key queues one KeyDown.
  if (e.repeat) return;
  if (e.keysym.sym != SDLK_ESCAPE && e.keysym.sym != SDLK_AC_BACK) return;
  using Kind = engine::InputEvent::Kind;
  player_.input().Queue({down ? Kind::KeyDown : Kind::KeyUp, engine::KeyCode::Escape, {}});
}

void SdlInput::HandleWindow(const SDL_WindowEvent& e) {
  // SDL sends this for size changes made by the user and by the program alike.
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(e.data1, e.data2);
  if (e.event == SDL_WINDOWEVENT_CLOSE) engine::Application::Quit();
}

engine::Vector2 SdlInput::FromWindow(int x, int y) const {
  // Each side falls back to the engine's screen on its own while its window size is 0.
  const int width = windowWidth_ > 0 ? windowWidth_ : player_.screen().width;
  const int height = windowHeight_ > 0 ? windowHeight_ : player_.screen().height;
  return ToScreen(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                  static_cast<float>(width), static_cast<float>(height));
}

// Fractions are points in an area of 1 by 1: (0.25, 0.25) on a 1600 by 1200 screen becomes (400,
// 900).
engine::Vector2 SdlInput::FromFraction(float x, float y) const { return ToScreen(x, y, 1, 1); }

// Scales to the screen and turns y upwards. In an 800 by 600 window over a 1600 by 1200 screen,
// the top-left mouse pixel comes in as (0.5, 0.5) and goes out as (1, 1199). The area's width and
// height must not be 0.
engine::Vector2 SdlInput::ToScreen(float x, float y, float width, float height) const {
  const float screenWidth = static_cast<float>(player_.screen().width);
  const float screenHeight = static_cast<float>(player_.screen().height);
  return {x * screenWidth / width, screenHeight - y * screenHeight / height};
}

}  // namespace presentation
