// A sprite drawn in the world (a named reference; nothing is loaded) in a colour, in its place
// among the other sprites, optionally mirrored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color = Color::white();
  // Sprites are drawn by sorting layer (its place in the project's layer list), then by order
  // within the layer, then farthest first.
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  // Drawn by some camera now: enabled, its object active, and its object's position within an
  // active camera's view. A sprite has no extent here, so its position stands for it, and
  // depth hides nothing in the flat view.
  bool isVisible() const;

  // Once a frame, after LateUpdate: each renderer that came into some camera's view, or left
  // the view of all of them, tells the active components of its object (OnBecameVisible,
  // OnBecameInvisible). Those calls may enable or disable renderers; the change counts from the
  // next frame.
  static void SendVisibilityChanges();

  void OnEnable() override;
  // A renderer switched off is seen by no camera: its object hears that at once.
  void OnDisable() override;

 private:
  bool SeenBy(const LiveList<Camera>::Snapshot& cameras) const;
  // Whether a component of its object listens for its notices; the others are not checked.
  bool Heard() const;
  void Notify(bool visible);

  bool seen_ = false;
};

}  // namespace engine
