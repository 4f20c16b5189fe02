// The callbacks the frame loop makes on components each frame, and which of them a component
// type declares, so that the loop reaches only the components that have something to run.
#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

class Collider2D;
class Component;

// Start stands for the first-frame pass: it also marks a component as started, which every
// other frame callback waits for.
enum class FrameCallback : uint8_t { Start, FixedUpdate, Update, LateUpdate, OnGUI };
inline constexpr int kFrameCallbackCount = 5;

using FrameCallbackMask = uint8_t;

constexpr FrameCallbackMask Bit(FrameCallback callback) {
  return static_cast<FrameCallbackMask>(1u << static_cast<unsigned>(callback));
}

// A callback counts as declared unless T plainly inherits Component's empty one; a name the
// check cannot see (a private override, an ambiguous base) counts as declared, which costs a
// call to an empty function at worst.
using InheritedCallback = void (Component::*)();
template <typename T>
concept InheritsStart = requires {
  { &T::Start } -> std::same_as<InheritedCallback>;
};
template <typename T>
concept InheritsFixedUpdate = requires {
  { &T::FixedUpdate } -> std::same_as<InheritedCallback>;
};
template <typename T>
concept InheritsUpdate = requires {
  { &T::Update } -> std::same_as<InheritedCallback>;
};
template <typename T>
concept InheritsLateUpdate = requires {
  { &T::LateUpdate } -> std::same_as<InheritedCallback>;
};
template <typename T>
concept InheritsOnGUI = requires {
  { &T::OnGUI } -> std::same_as<InheritedCallback>;
};

template <typename T>
concept InheritsVisibilityNotices = requires {
  { &T::OnBecameVisible } -> std::same_as<InheritedCallback>;
  { &T::OnBecameInvisible } -> std::same_as<InheritedCallback>;
};

template <typename T>
concept InheritsTriggerStay = requires {
  { &T::OnTriggerStay2D } -> std::same_as<void (Component::*)(Collider2D*)>;
};

// Physics tells both sides of every held contact each step; only the components that listen
// need the call.
template <typename T>
constexpr bool DeclaresTriggerStay() {
  return !InheritsTriggerStay<T>;
}

// Renderers tell their objects when they come into view or leave it; only objects with a
// component that listens need the check.
template <typename T>
constexpr bool DeclaresVisibilityNotices() {
  return !InheritsVisibilityNotices<T>;
}

template <typename T>
constexpr FrameCallbackMask DeclaredFrameCallbacks() {
  return (InheritsStart<T> ? 0 : Bit(FrameCallback::Start)) |
         (InheritsFixedUpdate<T> ? 0 : Bit(FrameCallback::FixedUpdate)) |
         (InheritsUpdate<T> ? 0 : Bit(FrameCallback::Update)) |
         (InheritsLateUpdate<T> ? 0 : Bit(FrameCallback::LateUpdate)) |
         (InheritsOnGUI<T> ? 0 : Bit(FrameCallback::OnGUI));
}

}  // namespace engine
