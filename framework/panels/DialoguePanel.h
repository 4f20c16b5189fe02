// Base of the scene panels (settings, pause) that scale in and out over a click-blocking
// backdrop, close when the backdrop is tapped, and close or hide while another ordered view
// covers them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/EventAccessor.h"
#include "framework/views/IOrderedView.h"
#include "framework/widgets/PointerClickHandler.h"

namespace Kelvo {

class DialoguePanel : public engine::Component, public IOrderedView {
 public:
  // Raised whenever any dialogue panel shows or hides its objects.
  static const EventAccessor<bool> OnVisibleChanged;

  // The panel that is scaled, and the backdrop behind it; both set in the scene, and neither
  // on the panel component's own object, which stays active so its timed steps run.
  engine::Ref<engine::RectTransform> pannel;
  engine::Ref<engine::GameObject> blocker;
  float anim_duration = 0.2f;
  // While shown, the panel is an ordered view.
  bool contains_external_links = false;
  // Covered by another ordered view: true closes the panel, false hides it until uncovered.
  bool disable_on_overlap_view = true;
  int32_t order_of_view = 0;
  // Set as a show or hide begins, not as it ends.
  bool pannel_shown = false;
  engine::Ref<PointerClickHandler> blocker_handler;
  // Real time before which backdrop taps are ignored (the opening animation).
  double timeAllowBlocker = 0;

  void OnVisibilityChanged(bool visible) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The base closes the panel with its animation.
  virtual void OnBlockerClick();
  virtual void ShowPannel(bool param, bool use_tween);
  // Scales the panel to 1 or 0 over anim_duration of real time, then runs `complete`.
  virtual void TweenAnimation(bool show, std::function<void()> complete);
  virtual void NoTweenAction(bool show);
  // Shows or hides the panel and the backdrop, then raises OnVisibleChanged.
  virtual void ActivatePanelObjects(bool param);

  void TogglePannel();
  // Registers and shows without animation; and the reverse.
  void ActivateView();
  void DeactivateView();
  void CreateLink();
  void DestroyLink();
  void BlockerClick(const engine::PointerEventData& data);

 private:
  PointerClickHandler::ClickCall blockerClick_;
};

}  // namespace Kelvo
