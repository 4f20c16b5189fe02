/*
 * Moves a panel between a shown and a hidden position, turns an arrow along with it and scrolls
 * the list to the current language's toggle. Awake resolves the components, Start calls Init to
 * set the resting state, and ShowMenu flips sliderShown and starts up to two timed steps with the
 * same completion handler. A call during a move stops those steps and starts new ones from the
 * current angle and position.
 */
#include "framework/localization/SlidingPanel.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/localization/Languages.h"
#include "framework/services/NextFrameCall.h"
#include "framework/widgets/DoSmoothInstruction.h"

namespace Kelvo::Localization {

void SlidingPanel::Awake() {
  // The cast gives null when the transform is not a RectTransform; ShowMenu then skips the slide.
  Slider = dynamic_cast<engine::RectTransform*>(transform());
  if (!scroller) scroller = GetComponentInChildren<engine::ScrollRect>(true);
}

void SlidingPanel::Start() { Init(); }

void SlidingPanel::Init() {
  children.clear();
  if (scroller && scroller->content) {
    for (LangToggle* toggle :
         scroller->content->gameObject()->GetComponentsInChildren<LangToggle>())
      children.emplace_back(toggle);
  } else {
    engine::Log::Info("Scroller is null, not language panel");
  }
  if (Rotator) Rotator->localEulerAngles = {0, 0, 0};
  isMoving = false;
  sliderShown = !default_hidden;
  // Only the hidden start places the panel; one shown by default keeps the position it already
  // has.
  if (default_hidden && Slider) Slider->anchoredPosition = GetSlidingTarget(false, *Slider);
}

void SlidingPanel::ShowMenu() {
  if (isMoving) StopAllCoroutines();
  sliderShown = !sliderShown;
  if (sliderShown && scroller && !children.empty()) {
    const Languages::Language current = Languages::GetLanguage();
    for (size_t i = 0; i < children.size(); ++i) {
      if (!children[i] || children[i]->lang != current) continue;
      const float pos = GetScrollPos(static_cast<int>(i));
      // Deferred to the next frame, where the Ref is tested because the panel may be gone by then.
      NextFrameCall::Add([self = engine::Ref<SlidingPanel>(this), pos] {
        if (self) self->ScrollToActive(pos);
      });
      break;
    }
  }
  isMoving = true;
  // Real time, as every panel animation: the picker also opens on the pause panel.
  const Listener<> stop(this, &SlidingPanel::OnStopMove);
  if (Rotator) {
    engine::Ref<engine::RectTransform> rotator = Rotator;
    const float from = Rotator->localEulerAngles.z;
    StartCoroutine(std::make_shared<DoSmoothInstruction>(from, sliderShown ? 180.0f : 0.0f,
                                                         sliderDeuration,
                                                         Listener<float>([rotator](float angle) {
                                                           if (rotator)
                                                             rotator->localEulerAngles.z = angle;
                                                         }))
                       ->SetUnscaleTime(true)
                       ->OnComplete(stop));
  }
  if (Slider) {
    engine::Ref<engine::RectTransform> slider = Slider;
    StartCoroutine(std::make_shared<DoSmoothInstruction>(
                       engine::Vector3(Slider->anchoredPosition),
                       engine::Vector3(GetSlidingTarget(sliderShown, *Slider)), sliderDeuration,
                       Listener<engine::Vector3>([slider](engine::Vector3 place) {
                         if (slider) slider->anchoredPosition = place.xy();
                       }))
                       ->SetUnscaleTime(true)
                       ->OnComplete(stop));
  }
}

void SlidingPanel::OnStopMove() { isMoving = false; }

engine::Vector2 SlidingPanel::GetSlidingTarget(bool show, const engine::RectTransform& t) const {
  if (!show) return {0, 0};
  const engine::Rect r = t.rect();
  // With slide_direction (1, 0) and a size of 300 by 500 the shown position is (300, 0).
  return {r.width * slide_direction.x, r.height * slide_direction.y};
}

float SlidingPanel::GetScrollPos(int active_item) const {
  // Keeps the division below from dividing by zero for a single toggle. With five toggles the
  // third, index 2, gives 2 / 4 = 0.5.
  if (children.size() < 2) return 1;
  return static_cast<float>(active_item) / static_cast<float>(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
  if (!scroller) return;
  // Vertical runs the other way round: the first toggle's 0 becomes 1 and the last one's 1 becomes
  // 0, while horizontal takes the value unchanged. Vertical wins when both are on.
  if (scroller->vertical)
    scroller->set_verticalNormalizedPosition(1 - pos);
  else if (scroller->horizontal)
    scroller->set_horizontalNormalizedPosition(pos);
}

}  // namespace Kelvo::Localization
