// Base of everything the engine owns, and Ref<T>: the weak handle kept across frames.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Objects and components are packed together (see ObjectArena).
  static void* operator new(std::size_t size);
  static void operator delete(void* place, std::size_t size) noexcept;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return id_; }

  // Destruction is deferred to the end of the frame (or after `delay` seconds of game
  // time); destroying what is already marked or gone does nothing.
  static void Destroy(Object* obj, float delay = 0.0f);
  // Marked for destruction: still reachable this frame, gone at its end.
  bool IsDestroyPending() const { return destroyPending_; }

  // The token that Refs watch; it expires when the object is deleted.
  const std::shared_ptr<int>& life() const { return life_; }

 protected:
  // Called by the owner when the object is really removed.
  virtual void DestroyNow() = 0;
  friend class RunContext;
  friend class GameObject;
  friend class SceneSystem;

 private:
  std::string name_;
  int id_;
  bool destroyPending_ = false;
  std::shared_ptr<int> life_;
};

// A weak reference that reads as null once its target has been deleted, as a host
// engine's destroyed object compares equal to null. Works for interfaces implemented
// by objects too.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      life_ = static_cast<const Object*>(target)->life();
    } else {
      auto* obj = dynamic_cast<const Object*>(target);
      if (obj) life_ = obj->life();
      else ptr_ = nullptr;
    }
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<int> life_;
};

}  // namespace engine
