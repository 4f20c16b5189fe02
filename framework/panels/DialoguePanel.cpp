/*
 * Shows and hides a panel by scaling it between 0 and 1, together with its backdrop and its entry
 * among the ordered views. ShowPannel records the new state, stops running steps and goes on to
 * NoTweenAction or TweenAnimation. An animated opening registers and activates before it scales;
 * an animated close unregisters and deactivates after it. One static event reports these changes
 * for all dialogue panels.
 */
#include "framework/panels/DialoguePanel.h"

#include <memory>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/utils/Utils.h"
#include "framework/views/OrderedViewsManager.h"
#include "framework/widgets/CallbackList.h"
#include "framework/widgets/DoSmoothInstruction.h"

namespace Kelvo {

namespace {

CallbackList<bool> visible_changed;
engine::ProcessState::Entry reset([] { visible_changed = {}; });

void Subscribe(Listener<bool> call) { visible_changed += std::move(call); }
void Unsubscribe(const Listener<bool>& call) { visible_changed -= call; }

}  // namespace

const EventAccessor<bool> DialoguePanel::OnVisibleChanged{&Subscribe, &Unsubscribe};

void DialoguePanel::Awake() {
  if (!blocker) return;
  blocker_handler = blocker->GetComponent<PointerClickHandler>();
  if (!blocker_handler) blocker_handler = blocker->AddComponent<PointerClickHandler>();
  // Kept as a member because OnDisable must remove the same handler that OnEnable added.
  blockerClick_ = PointerClickHandler::ClickCall(this, &DialoguePanel::BlockerClick);
}

void DialoguePanel::Start() { ShowPannel(false, false); }

void DialoguePanel::OnEnable() {
  if (blocker_handler) blocker_handler->click += blockerClick_;
}

void DialoguePanel::OnDisable() {
  if (blocker_handler) blocker_handler->click -= blockerClick_;
  // Disabling while shown bypasses ShowPannel, so the ordered view entry is removed here.
  if (pannel_shown) DestroyLink();
}

void DialoguePanel::BlockerClick(const engine::PointerEventData&) {
  if (timeAllowBlocker < engine::Time::realtimeAsDouble()) OnBlockerClick();
}

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  pannel_shown = param;
  // At real time 10.0 with a duration of 0.2 and a last frame of 0.02, backdrop taps count only
  // after 10.22. Closing sets it too, so a tap during the closing animation is ignored as well.
  timeAllowBlocker =
      engine::Time::realtimeAsDouble() + anim_duration + engine::Time::unscaledDeltaTime();
  // Without this a close still running could deactivate a panel that was just reopened.
  StopAllCoroutines();
  if (!use_tween) {
    NoTweenAction(param);
  } else if (param) {
    CreateLink();
    ActivatePanelObjects(true);
    TweenAnimation(true, nullptr);
  } else {
    // The objects stay up until the scale reaches zero.
    TweenAnimation(false, [self = engine::Ref<DialoguePanel>(this)] {
      if (self) self->DeactivateView();
    });
  }
}

void DialoguePanel::TweenAnimation(bool show, std::function<void()> complete) {
  if (!pannel) {
    // With nothing to scale the completion runs at once; otherwise a close would never deactivate
    // the backdrop.
    if (complete) complete();
    return;
  }
  engine::Ref<engine::RectTransform> target = pannel;
  auto step = std::make_shared<DoSmoothInstruction>(
      pannel->localScale, show ? engine::Vector3::one() : engine::Vector3{0, 0, 0}, anim_duration,
      Listener<engine::Vector3>([target](engine::Vector3 scale) {
        if (target) target->localScale = scale;
      }));
  step->SetUnscaleTime(true);
  if (complete) step->OnComplete(Listener<>(std::move(complete)));
  StartCoroutine(step);
}

void DialoguePanel::NoTweenAction(bool show) {
  if (pannel) pannel->localScale = show ? engine::Vector3::one() : engine::Vector3{0, 0, 0};
  if (show) {
    CreateLink();
    ActivatePanelObjects(true);
  } else {
    DestroyLink();
    ActivatePanelObjects(false);
  }
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  if (pannel) pannel->gameObject()->SetActive(param);
  if (blocker) blocker->SetActive(param);
  // A throwing listener is logged here, so the caller's remaining steps, such as starting the
  // opening animation, still run.
  try {
    visible_changed.Invoke(param);
  } catch (...) {
    Utils::LogCurrentException("DialoguePanel");
  }
}

void DialoguePanel::TogglePannel() { ShowPannel(!pannel_shown, true); }

void DialoguePanel::ActivateView() {
  CreateLink();
  ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
  DestroyLink();
  ActivatePanelObjects(false);
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  // Hiding for an overlap leaves pannel_shown and the registration alone, so a later call with
  // true can bring the objects back.
  if (!disable_on_overlap_view)
    ActivatePanelObjects(visible);
  else if (!visible)
    ShowPannel(false, true);
}

}  // namespace Kelvo
