// The language picker's panel: slides out and back in along a direction given in panel sizes,
// turning an optional arrow, and scrolls its list to the current language as it opens.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/localization/LangToggle.h"

namespace Kelvo::Localization {

class SlidingPanel : public engine::Component {
 public:
  bool default_hidden = true;
  bool sliderShown = false;
  bool isMoving = false;
  engine::Ref<engine::RectTransform> Slider;
  engine::Ref<engine::RectTransform> Rotator;
  engine::Ref<engine::ScrollRect> scroller;
  engine::Vector2 slide_direction{1, 0};
  float sliderDeuration = 0.5f;
  std::vector<engine::Ref<LangToggle>> children;

  void Awake() override;
  void Start() override;
  virtual void Init();
  // Opens a closed panel and closes an open one; during a move it turns back from where it is.
  void ShowMenu();
  void OnStopMove();
  // Where the panel stands shown (its size times slide_direction) or hidden (the origin).
  engine::Vector2 GetSlidingTarget(bool show, const engine::RectTransform& t) const;
  // The list position of toggle `active_item`: 0 the first, 1 the last (1 for a single one).
  float GetScrollPos(int active_item) const;
  void ScrollToActive(float pos);
};

}  // namespace Kelvo::Localization
