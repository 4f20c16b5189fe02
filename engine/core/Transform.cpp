/*
 * Converts between local and world space by walking the parent chain, and keeps parent and child
 * links in step. Nothing is cached: world position, scale and rotation are worked out on each call
 * from the local values. Only rotation about z takes part in these conversions.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"

namespace engine {

namespace {
// Turns counter-clockwise in the xy plane and leaves z alone: (1, 0) by 90 degrees gives about (0,
// 1).
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// Scales, rotates, then translates, and repeats this in each ancestor.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  Vector3 inParent = Rotate(scaled, localEulerAngles.z) + localPosition;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root downwards, with the steps reversed. An axis of zero scale
// has no inverse, so it yields 0 rather than infinity.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 v = Rotate(inParent - localPosition, -localEulerAngles.z);
  auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {div(v.x, localScale.x), div(v.y, localScale.y), div(v.z, localScale.z)};
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::set_position(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale;
  for (Transform* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

float Transform::rotationZ() const {
  float r = localEulerAngles.z;
  for (Transform* p = parent_; p; p = p->parent_) r += p->localEulerAngles.z;
  return r;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Parenting to itself or to a descendant would close a loop, and the walks up the chain would
  // never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // Both values depend on the old parent chain, so they are read before detaching.
  Vector3 world = position();
  float worldRot = rotationZ();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  HierarchyVersion::Bump();
  if (worldPositionStays) {
    set_position(world);
    // A world rotation of 90 under a parent at 30 leaves 60 locally. The local scale is not
    // adjusted.
    localEulerAngles.z = worldRot - (parent_ ? parent_->rotationZ() : 0);
  }
  gameObject()->OnParentChanged();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject()->name() != first) continue;
    if (slash == std::string::npos) return child;
    // Siblings may share a name, so a failed search below one goes on to the next: "a/b" finds b
    // under the second "a" if the first has none.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject()->RootIndex();
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  std::erase(list, this);
  // The clamp follows the removal, so the list is one shorter: with three children, index 5
  // becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace engine
