// Keys and the pointer: what went down or up in this frame. Events are injected by the
// front end or by tests and delivered at the start of the next frame.
#pragma once

#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove } kind;
  KeyCode key = KeyCode::None;
  Vector2 position;
};

class InputState {
 public:
  void Queue(InputEvent e) { pending_.push_back(e); }
  // Start of a frame: the queued events become this frame's input.
  void Deliver();

  bool KeyDown(KeyCode k) const { return down_.count(k) > 0; }
  bool KeyHeld(KeyCode k) const { return held_.count(k) > 0; }
  bool KeyUp(KeyCode k) const { return up_.count(k) > 0; }
  bool pointerDown() const { return pointerDown_; }
  bool pointerUp() const { return pointerUp_; }
  bool pointerHeld() const { return pointerHeld_; }
  Vector2 pointerPosition() const { return pointerPosition_; }
  bool anyKeyDown() const { return !down_.empty() || pointerDown_; }

 private:
  std::vector<InputEvent> pending_;
  std::set<KeyCode> down_, held_, up_;
  bool pointerDown_ = false, pointerUp_ = false, pointerHeld_ = false;
  Vector2 pointerPosition_;
};

class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Button 0 is the touch or the left mouse button.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  static Vector2 mousePosition();
  static bool anyKeyDown();
};

}  // namespace engine
