// Widens a panel on screens wider than the one the layout was made for, by half the extra
// width its height would need at the wider aspect (or the extra height, on a tall screen).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class RectTransformAligner : public engine::Component {
 public:
  // The widest long-to-short side ratio the layout fits unchanged: 16:9.
  float aspect = 1.7777778f;

  // The own rectangle and the nearest canvas at or above it, looked up on first use.
  engine::RectTransform* Rt();
  engine::Canvas* C();
  // The canvas's size in pixels; 0 without a canvas.
  float Screen_width();
  float Screen_height();
  // The long side over the short side.
  float Current_aspect();

  void UpdatePanel();

  void Start() override;
  // The rectangle's dimensions are compared once a frame; a change, its own widening
  // included, runs UpdatePanel again, which settles at once.
  void LateUpdate() override;

 private:
  engine::Vector2 Dimensions();

  engine::Ref<engine::RectTransform> _rt;
  engine::Ref<engine::Canvas> _c;
  engine::Vector2 seen_;
};
