// An object of a scene: name, tag, active flag, its Transform and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FrameCallback.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class RectTransform;
class Scene;
class Transform;

class GameObject : public Object {
 public:
  // Creates an object in the scene being built, else the active scene; under `parent` it
  // joins the parent's scene.
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  // The same with a RectTransform, for UI. Made at the call, which sees the UI toolkit, as
  // AddComponent makes its component: core builds on nothing above it.
  template <typename Rect = RectTransform>
  static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls a method registered under that name on every component that has it.
  void SendMessage(const std::string& method);

  // Active objects of every loaded scene.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // Every object of every loaded scene, in scene order, then creation order.
  static std::vector<GameObject*> AllObjects();

  int RootIndex() const;
  std::vector<GameObject*> ChildObjects() const;
  GameObject* ParentObject() const;

 protected:
  void DestroyNow() override;

 private:
  friend class Transform;
  friend class Component;
  friend class Scene;
  friend class SceneSystem;
  friend class SceneManager;
  friend class RunContext;
  friend class FrameCallbacks;
  friend void DontDestroyOnLoad(Object* target);
  GameObject(std::string name, Scene* scene);
  static GameObject* CreateWith(const std::string& name, Transform* parent,
                                std::unique_ptr<Transform> transform, FrameCallbackMask callbacks);
  Component* Attach(std::unique_ptr<Component> component, FrameCallbackMask callbacks,
                    bool hearsVisibility = false, bool hearsTriggerStay = false);
  void OnParentChanged();
  void RefreshHierarchyActive();
  void MoveToScene(Scene* scene);
  // Marks the object destroyed and tells each component; nothing is deleted yet.
  void NotifyDestroyed();

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  uint64_t stamp_ = 0;  // when it joined its scene: its place there
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  std::vector<std::unique_ptr<Component>> components_;
};

// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(Object* target);

template <typename Rect>
GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
  return CreateWith(name, parent, std::make_unique<Rect>(), DeclaredFrameCallbacks<Rect>());
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...),
                                DeclaredFrameCallbacks<T>(), DeclaresVisibilityNotices<T>(),
                                DeclaresTriggerStay<T>()));
}

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <typename T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) found.push_back(t);
  return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (GameObject* child : ChildObjects())
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (GameObject* child : ChildObjects())
    for (T* c : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = go->ParentObject())
    if (T* found = go->GetComponent<T>()) return found;
  return nullptr;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  for (GameObject* go : AllObjects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (auto& c : go->components_) {
      auto* t = dynamic_cast<T*>(c.get());
      if (t && !c->IsDestroyPending() && (includeInactive || c->enabled())) return t;
    }
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (GameObject* go : AllObjects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (auto& c : go->components_) {
      auto* t = dynamic_cast<T*>(c.get());
      if (t && !c->IsDestroyPending() && (includeInactive || c->enabled())) found.push_back(t);
    }
  }
  return found;
}

}  // namespace engine
