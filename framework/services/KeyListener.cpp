// Turns key presses into the framework's key event.
#include "framework/services/KeyListener.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/input/Input.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/SafeEvent.h"

namespace Kelvo {

namespace {
// Both are kept outside the component, so keys can be listed before an agent exists.
std::shared_ptr<SafeEvent<engine::KeyCode>> on_key_pressed;
std::vector<engine::KeyCode> keys_to_check{engine::KeyCode::Escape};

engine::ProcessState::Entry reset([] {
  on_key_pressed.reset();
  keys_to_check = {engine::KeyCode::Escape};
});

bool HasListeners() { return on_key_pressed && *on_key_pressed; }

// The agent must exist before it is enabled below. Enabling comes last because a newly made agent
// wakes before the handler is in the event, and AgentAwake turns it off when it finds no
// listeners.
void Subscribe(KeyListener::Handler handler) {
  KeyListener::CheckAgent();
  on_key_pressed = on_key_pressed + std::move(handler);
  KeyListener::agent()->set_enabled(true);
}

void Unsubscribe(const KeyListener::Handler& handler) {
  on_key_pressed = on_key_pressed - handler;
  if (!HasListeners() && KeyListener::agent()) KeyListener::agent()->set_enabled(false);
}
}  // namespace

const EventAccessor<engine::KeyCode> KeyListener::OnKeyPressed{&Subscribe, &Unsubscribe};

void KeyListener::AddKey(engine::KeyCode key, Handler on_pressed) {
  // Tested before the key is added, since only an empty list shows that RemoveKey may have
  // disabled the agent. It wakes again only if there is somebody to hear the key.
  if (keys_to_check.empty() && agent() && (on_pressed || HasListeners()))
    agent()->set_enabled(true);
  if (std::find(keys_to_check.begin(), keys_to_check.end(), key) == keys_to_check.end())
    keys_to_check.push_back(key);
  if (on_pressed) Subscribe(std::move(on_pressed));
}

void KeyListener::RemoveKey(engine::KeyCode key) {
  // Listeners stay subscribed when the last key goes, so a later AddKey can bring them back
  // without a new handler.
  std::erase(keys_to_check, key);
  if (keys_to_check.empty() && agent()) agent()->set_enabled(false);
}

void KeyListener::Update() {
  if (SceneManagement::SceneLoaderBase::IsLoadingLevel() || !on_key_pressed) return;
  // Most frames no key is down, and those copy nothing.
  if (std::none_of(keys_to_check.begin(), keys_to_check.end(),
                   [](engine::KeyCode key) { return engine::Input::GetKeyDown(key); }))
    return;
  // Copies: a listener may add or remove keys, or drop the event, while it hears one.
  const auto event = on_key_pressed;
  const auto keys = keys_to_check;
  // The loop runs over the copy, so a key that a listener unlists during this pass is still raised
  // in this frame if it went down.
  for (engine::KeyCode key : keys)
    if (engine::Input::GetKeyDown(key)) event->Invoke(key);
}

// An agent made before anyone subscribes stays off and does not poll until Subscribe or AddKey
// enables it.
void KeyListener::AgentAwake() {
  if (!HasListeners()) set_enabled(false);
}

}  // namespace Kelvo
