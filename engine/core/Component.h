// A behaviour attached to a GameObject: the lifecycle calls, routines and delayed calls by
// method name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameCallback.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Whether its type declares a became-visible or became-invisible notice.
  bool hearsVisibility() const { return hearsVisibility_; }
  // Whether its type declares a trigger-stay notice.
  bool hearsTriggerStay() const { return hearsTriggerStay_; }

  template <typename T> T* GetComponent() const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;

  // Lifecycle, called by the engine. Awake runs when the component first becomes active
  // (inside AddComponent for an active object); Start before its first Update.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
  virtual void OnMouseDown() {}
  // A renderer on this object came into, or went out of, the view of every camera.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}
  // Immediate-mode drawing, once a frame after LateUpdate.
  virtual void OnGUI() {}

  // Routines run while the object is active and stop, without running further, when it
  // is deactivated or destroyed.
  Coroutine StartCoroutine(Routine routine);
  Coroutine StartCoroutine(std::shared_ptr<IEnumerator> routine);
  void StopCoroutine(const Coroutine& routine);
  void StopCoroutine(const IEnumerator* routine);
  void StopAllCoroutines();

  // Calls by method name, as scenes and timers make them. Only registered names can be
  // called; any other is logged and dropped.
  void RegisterMethod(const std::string& name, std::function<void()> method);
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;
  // Calls the method at once when registered; false when this component has none.
  bool SendMessage(const std::string& method);

 protected:
  void DestroyNow() override;

 private:
  friend class GameObject;
  Routine InvokeLater(std::string method, float delay, float repeatRate);
  void RefreshActivation();
  // Whether OnEnable has run without OnDisable since; the frame callbacks follow it.
  void SetRunning(bool running);
  // The first-frame call: marks the component started, then runs its Start.
  void RunStart();
  // OnDisable and OnDestroy as the component goes, once.
  void NotifyDestroyed();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool startedRoutines_ = false;
  FrameCallbackMask callbacks_ = 0;   // declared by its type
  bool hearsVisibility_ = false;      // declared by its type
  bool hearsTriggerStay_ = false;     // declared by its type
  FrameCallbackMask registered_ = 0;  // the registries it is in
  uint64_t stamp_ = 0;                // when attached: its place on its object
  // Methods by name and their pending calls: few components have any, so they live apart and
  // the fields that each frame reads stay close together.
  struct NamedCalls;
  std::unique_ptr<NamedCalls> namedCalls_;

  friend class RunContext;
  friend class SceneSystem;
  friend class FrameCallbacks;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <typename T> T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
}  // namespace engine
