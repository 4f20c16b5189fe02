// Polls a list of keys each frame and raises OnKeyPressed for each one that went down; the list
// starts with Escape, which is also the Android back key. Silent while a scene switch runs.
#pragma once

#include "engine/input/KeyCode.h"
#include "framework/services/AgentObject.h"
#include "framework/services/EventAccessor.h"
#include "framework/services/Listener.h"

namespace Kelvo {

class KeyListener : public AgentObject<KeyListener> {
 public:
  using Handler = Listener<engine::KeyCode>;

  static const char* TypeName() { return "Kelvo.KeyListener"; }

  // Subscribing ensures and enables the agent; unsubscribing the last listener disables it.
  // Listeners hear every listed key and pick the ones they handle.
  static const EventAccessor<engine::KeyCode> OnKeyPressed;

  // Lists `key` (once) and subscribes `on_pressed` when given.
  static void AddKey(engine::KeyCode key, Handler on_pressed = {});
  // Unlists `key`; with no key left the agent is disabled.
  static void RemoveKey(engine::KeyCode key);

  void Update() override;

 protected:
  void AgentAwake() override;
};

}  // namespace Kelvo
