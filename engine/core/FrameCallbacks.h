// The components that each frame callback reaches, kept up to date as components enable,
// disable, start, change scene and go, so that a frame walks only what has something to run.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/CallbackRegistry.h"
#include "engine/core/FrameCallback.h"

namespace engine {

class Component;

class FrameCallbacks {
 public:
  using Call = void (Component::*)();
  // The persistent scene is walked after every loaded one.
  static constexpr uint64_t kPersistentScene = UINT64_MAX;

  // One clock orders the walk: a scene takes a stamp when made, an object when it joins a
  // scene, a component when attached.
  uint64_t NextStamp() { return clock_++; }

  // Enters or leaves the component in each registry as its state asks; after any change of
  // whether it runs or has started.
  void Refresh(Component* component);
  // Takes the component out of every registry, before its object changes scene.
  void Forget(Component* component);

  // Calls `call` on each running component that declares the callback and, unless the
  // callback is Start, has started: in the order of the scenes, of the objects in each scene
  // and of the components on each object. The walk reaches what a walk counting, on arrival
  // at each scene and object, what that scene or object holds would reach: a scene made
  // during the walk, an object that joins a scene the walk has reached and a component
  // attached to an object the walk has reached wait for the next walk. An object that changes
  // scene during its own callbacks finishes its turn here, then may come again in its new one.
  void Walk(FrameCallback callback, Call call);

  // Components registered for a callback, for tests.
  size_t registered(FrameCallback callback) const;

 private:
  static FrameCallbackMask Wanted(const Component* c);
  static bool Runs(const Component* c);
  static CallbackRegistry::Key KeyOf(const Component* c);
  CallbackRegistry& registry(FrameCallback callback) {
    return registries_[static_cast<size_t>(callback)];
  }

  std::array<CallbackRegistry, kFrameCallbackCount> registries_;
  uint64_t clock_ = 1;
};

}  // namespace engine
