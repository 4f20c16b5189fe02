/*
 * Turns queued input events into per-frame state and answers the static Input queries from it.
 * Deliver clears the down and up records of the previous frame, then replays the queue in order;
 * held keys and the pointer position carry over. Queries therefore give the same answer until the
 * next Deliver.
 */
#include "engine/input/Input.h"

#include <cstring>
#include <string>

#include "engine/core/RunContext.h"

namespace engine {

void InputState::Deliver() {
  down_.clear();
  up_.clear();
  pointerDown_ = pointerUp_ = false;
  // A key pressed and released between two frames counts as both down and up in this frame, yet
  // not as held, so a quick tap is not lost.
  for (const InputEvent& e : pending_) {
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
        down_.insert(e.key);
        held_.insert(e.key);
        break;
      case InputEvent::Kind::KeyUp:
        up_.insert(e.key);
        held_.erase(e.key);
        break;
      case InputEvent::Kind::PointerDown:
        pointerDown_ = pointerHeld_ = true;
        pointerPosition_ = e.position;
        break;
      case InputEvent::Kind::PointerUp:
        pointerUp_ = true;
        pointerHeld_ = false;
        pointerPosition_ = e.position;
        break;
      case InputEvent::Kind::PointerMove:
        pointerPosition_ = e.position;
        break;
    }
  }
  pending_.clear();
}

namespace {
InputState& In() { return RunContext::Current().Service<InputState>(); }
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return In().KeyDown(key); }
bool Input::GetKey(KeyCode key) { return In().KeyHeld(key); }
bool Input::GetKeyUp(KeyCode key) { return In().KeyUp(key); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && In().pointerDown(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && In().pointerUp(); }
bool Input::GetMouseButton(int button) { return button == 0 && In().pointerHeld(); }
Vector2 Input::mousePosition() { return In().pointerPosition(); }
bool Input::anyKeyDown() { return In().anyKeyDown(); }

// Matching is case-sensitive: "Space" is known, "space" gives None. The name must not be null.
KeyCode KeyCodeFromName(const char* name) {
  std::string n = name;
  struct Named { const char* name; KeyCode code; };
  static const Named named[] = {
      {"Escape", KeyCode::Escape}, {"Back", KeyCode::Escape}, {"Space", KeyCode::Space},
      {"Return", KeyCode::Return}, {"Enter", KeyCode::Return}, {"Tab", KeyCode::Tab},
      {"Backspace", KeyCode::Backspace}, {"Delete", KeyCode::Delete},
      {"Up", KeyCode::UpArrow}, {"Down", KeyCode::DownArrow}, {"Left", KeyCode::LeftArrow},
      {"Right", KeyCode::RightArrow}};
  for (const Named& k : named)
    if (n == k.name) return k.code;
  // Relies on the letter codes being consecutive: "C" is A plus 2. The digits below work the same
  // way from Alpha0.
  if (n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'A'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
  // A lone "F" was already taken as a letter. "F5" reads 5 and gives F1 plus 4, while "F13" falls
  // through to None.
  if (n.size() >= 2 && n[0] == 'F') {
    int f = std::atoi(n.c_str() + 1);
    if (f >= 1 && f <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
  }
  return KeyCode::None;
}

}  // namespace engine
