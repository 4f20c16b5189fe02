// Placement of a GameObject: local position, rotation and scale, its parent and its
// ordered children (the sibling order is the drawing order of UI).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  Vector3 localPosition;
  Vector3 localEulerAngles;  // degrees; 2D scenes turn about z
  Vector3 localScale = Vector3::one();

  Transform* parent() const { return parent_; }
  // Reparents; with worldPositionStays the world position is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  // The direct child of that name, or a path "a/b" of names.
  Transform* Find(const std::string& path) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vector3 position() const;
  void set_position(Vector3 world);
  Vector3 lossyScale() const;
  float rotationZ() const;  // world rotation about z, degrees
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  bool IsChildOf(const Transform* other) const;

 private:
  friend class GameObject;
  void DetachFromParent();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
