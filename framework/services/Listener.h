// A callable with an identity, so that event lists and queues can find "the same function on
// the same target" again: a std::function alone cannot be compared.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Object.h"

namespace Kelvo {

// Equality by origin:
//  - a free or static member function: equal to every listener of that function;
//  - a member function on an object: equal to every listener of that function on that object;
//  - any other callable (a lambda): a fresh identity, shared only by the listener's copies,
//    so keep the listener to remove it later.
// A default-made listener is none: events ignore it, and calling it fails.
template <typename... Args>
class Listener {
 public:
  Listener() = default;
  Listener(std::nullptr_t) {}

  template <typename R, typename... P,
            typename = std::enable_if_t<std::is_invocable_v<R (*)(P...), Args...>>>
  Listener(R (*function)(P...)) {
    if (!function) return;
    call_ = function;
    key_ = Key::Of(nullptr, function);
  }

  // On an engine object the target is watched: once it has been deleted, calling fails with a
  // logged exception instead of touching freed memory.
  template <typename T, typename C, typename M,
            typename = std::enable_if_t<std::is_base_of_v<C, T> &&
                                        std::is_member_function_pointer_v<M C::*> &&
                                        std::is_invocable_v<M C::*, T*, Args...>>>
  Listener(T* target, M C::*method) {
    if (!target || !method) return;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      call_ = [ref = engine::Ref<T>(target), method](Args... args) {
        T* live = ref.get();
        if (!live) throw engine::Exception("The listener's target object has been destroyed");
        std::invoke(method, live, std::forward<Args>(args)...);
      };
    } else {
      call_ = [target, method](Args... args) {
        std::invoke(method, target, std::forward<Args>(args)...);
      };
    }
    key_ = Key::Of(static_cast<const void*>(target), method);
  }

  template <typename F,
            typename = std::enable_if_t<
                !std::is_same_v<std::decay_t<F>, Listener> && !std::is_pointer_v<std::decay_t<F>> &&
                !std::is_null_pointer_v<std::decay_t<F>> && std::is_invocable_v<F&, Args...>>>
  Listener(F&& callable) : call_(std::forward<F>(callable)), key_(Key::Fresh()) {}

  void operator()(Args... args) const { call_(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(call_); }
  bool operator==(const Listener& other) const { return key_ == other.key_; }

 private:
  struct Key {
    const void* target = nullptr;
    std::type_index type = typeid(void);
    // The function or member pointer's bytes, or a lambda's serial number.
    std::array<unsigned char, 16> function{};

    bool operator==(const Key&) const = default;

    template <typename F>
    static Key Of(const void* target, F function) {
      static_assert(sizeof(F) <= sizeof(Key::function), "function pointer wider than the key");
      Key key{target, typeid(F)};
      std::memcpy(key.function.data(), &function, sizeof(F));
      return key;
    }
    static Key Fresh() {
      static std::atomic<std::uint64_t> serial{0};
      return Of(nullptr, serial.fetch_add(1) + 1);
    }
  };

  std::function<void(Args...)> call_;
  Key key_;
};

}  // namespace Kelvo
