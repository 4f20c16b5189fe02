/*
 * Builds objects inside scenes, keeps their active state in step with their parents, and moves or
 * deletes whole subtrees. A scene's list owns its objects, and each object owns its components,
 * with the Transform first. Stamps from one shared clock place objects and components in the frame
 * walk. Moves and deletions leave null slots in the scene's list and flag it, so code that reads
 * the list must expect empty slots.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : scene_(scene) {
  set_name(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return CreateWith(name, parent, std::make_unique<Transform>(),
                    DeclaredFrameCallbacks<Transform>());
}

GameObject* GameObject::CreateWith(const std::string& name, Transform* parent,
                                   std::unique_ptr<Transform> transform,
                                   FrameCallbackMask callbacks) {
  RunContext& run = RunContext::Current();
  Scene* scene = parent ? parent->gameObject()->scene() : run.scenes().creationTarget();
  assert(scene);
  auto owned = std::unique_ptr<GameObject>(new GameObject(name, scene));
  GameObject* go = owned.get();
  go->stamp_ = run.frameCallbacks().NextStamp();
  scene->objects_.push_back(std::move(owned));
  transform->callbacks_ = callbacks;
  transform->stamp_ = run.frameCallbacks().NextStamp();
  go->transform_ = transform.get();
  transform->gameObject_ = go;
  go->components_.push_back(std::move(transform));
  // Linked before activation, so that an object made under an inactive parent starts inactive
  // although its own flag is true.
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
  }
  if (!run.DeferActivation(go)) go->transform_->RefreshActivation();
  return go;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, FrameCallbackMask callbacks,
                              bool hearsVisibility, bool hearsTriggerStay) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->callbacks_ = callbacks;
  c->hearsVisibility_ = hearsVisibility;
  c->hearsTriggerStay_ = hearsTriggerStay;
  // Stamps rise in the order of components_; FrameCallbacks::Walk relies on this to stop at the
  // first component attached too late for its turn.
  c->stamp_ = RunContext::Current().frameCallbacks().NextStamp();
  components_.push_back(std::move(component));
  if (!RunContext::Current().DeferActivation(this)) c->RefreshActivation();
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
  GameObject* parent = ParentObject();
  const bool wasActive = activeInHierarchy_;
  // With the parent inactive this is false even if activeSelf_ is true; when the parent comes
  // back, the child returns without its own flag having changed.
  activeInHierarchy_ = activeSelf_ && (!parent || parent->activeInHierarchy_);
  if (wasActive && !activeInHierarchy_) RunContext::Current().routines().HostsChanged();
  // Index walk: a component's OnEnable may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshActivation();
  // Read after the components refresh, so children that their callbacks just added are covered
  // too.
  const auto children = transform_->children();
  for (Transform* child : children) child->gameObject()->RefreshHierarchyActive();
}

void GameObject::OnParentChanged() {
  GameObject* parent = ParentObject();
  // The move comes first, so callbacks run by the refresh already find the object in its new
  // scene.
  if (parent && parent->scene_ != scene_) MoveToScene(parent->scene_);
  RefreshHierarchyActive();
}

void GameObject::MoveToScene(Scene* target) {
  if (scene_ == target) return;
  // The frame callbacks order components by scene, so they re-enter under the new one.
  FrameCallbacks& callbacks = RunContext::Current().frameCallbacks();
  // Must run while scene_ and stamp_ still hold their old values: the registry key is computed
  // from them, and a changed key would miss the entries.
  for (auto& c : components_) callbacks.Forget(c.get());
  for (auto& slot : scene_->objects_) {
    if (slot.get() == this) {
      target->objects_.push_back(std::move(slot));
      scene_->hasEmptySlots_ = true;
      break;
    }
  }
  scene_ = target;
  // A new stamp sorts the object behind those already in the target. If a walk reached that scene
  // with the clock at 40, the object gets 40 or more and waits for the next walk.
  stamp_ = callbacks.NextStamp();
  for (auto& c : components_) callbacks.Refresh(c.get());
  for (GameObject* child : ChildObjects()) child->MoveToScene(target);
}

std::vector<GameObject*> GameObject::ChildObjects() const {
  std::vector<GameObject*> children;
  children.reserve(transform_->children().size());
  for (Transform* t : transform_->children()) children.push_back(t->gameObject());
  return children;
}

GameObject* GameObject::ParentObject() const {
  return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

// Counts only roots: for slots A, empty, child of A, B, the index of B is 1. An object with a
// parent gets -1.
int GameObject::RootIndex() const {
  int index = 0;
  for (auto& slot : scene_->objects_) {
    if (!slot || slot->ParentObject()) continue;
    if (slot.get() == this) return index;
    ++index;
  }
  return -1;
}

void GameObject::SendMessage(const std::string& method) {
  bool found = false;
  // The |= doesn't short-circuit, so later components are still called after one has answered.
  for (size_t i = 0; i < components_.size(); ++i) found |= components_[i]->SendMessage(method);
  if (!found) Log::Warning("SendMessage " + method + " has no receiver on " + name() + "!");
}

void GameObject::NotifyDestroyed() {
  // Set before the notices, so lookups made from OnDestroy through AllObjects already skip this
  // object.
  destroyPending_ = true;
  // By index: a component's OnDestroy may add components.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->NotifyDestroyed();
}

void GameObject::DestroyNow() {
  // The whole subtree goes: every component hears OnDisable and OnDestroy, parents first,
  // then the objects are deleted children first.
  std::vector<GameObject*> subtree{this};
  // The list grows while it is walked, level by level: A with children B and C, and D under B,
  // gives A, B, C, D. Deletion runs backwards as D, C, B, A.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (GameObject* child : subtree[i]->ChildObjects()) subtree.push_back(child);
  for (GameObject* go : subtree) go->NotifyDestroyed();
  // After the notices, so OnDestroy still sees the parent, and before deletion, while the
  // Transform still exists.
  transform_->DetachFromParent();
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* go = *it;
    for (auto& slot : go->scene_->objects_) {
      if (slot.get() == go) {
        // Flagged before the reset, because go is deleted by it and its scene_ can't be read
        // afterwards.
        go->scene_->hasEmptySlots_ = true;
        slot.reset();
        break;
      }
    }
  }
}

std::vector<GameObject*> GameObject::AllObjects() {
  std::vector<GameObject*> all;
  for (Scene* scene : RunContext::Current().scenes().AllScenes())
    for (auto& slot : scene->objects_)
      if (slot && !slot->IsDestroyPending()) all.push_back(slot.get());
  return all;
}

// With duplicate names the first match in AllObjects order wins; inactive objects are never found.
GameObject* GameObject::Find(const std::string& name) {
  for (GameObject* go : AllObjects())
    if (go->activeInHierarchy() && go->name() == name) return go;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* go : AllObjects())
    if (go->activeInHierarchy() && go->tag_ == tag) return go;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> found;
  for (GameObject* go : AllObjects())
    if (go->activeInHierarchy() && go->tag_ == tag) found.push_back(go);
  return found;
}

void DontDestroyOnLoad(Object* target) {
  GameObject* go = dynamic_cast<GameObject*>(target);
  // A component stands for its object. A null target, or one that is neither, is ignored without a
  // warning.
  if (!go)
    if (auto* c = dynamic_cast<Component*>(target)) go = c->gameObject();
  if (!go) return;
  if (go->ParentObject()) {
    Log::Warning(
        "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  go->MoveToScene(RunContext::Current().scenes().persistent());
}

}  // namespace engine
