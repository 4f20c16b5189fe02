/*
 * Turns the component's enable, disable and click callbacks into two static events shared by all
 * blockers. An exception that escapes a listener call is caught and logged here, so it does not
 * reach the engine callback that raised the event.
 */
#include "framework/panels/CanvasBlocker.h"

#include <utility>

#include "engine/core/ProcessState.h"
#include "framework/utils/Utils.h"
#include "framework/widgets/CallbackList.h"

namespace Kelvo {

namespace {

CallbackList<bool> canvas_locked;
CallbackList<> clicked;
engine::ProcessState::Entry reset([] {
  canvas_locked = {};
  clicked = {};
});

void SubscribeLocked(Listener<bool> call) { canvas_locked += std::move(call); }
void UnsubscribeLocked(const Listener<bool>& call) { canvas_locked -= call; }
void SubscribeClick(Listener<> call) { clicked += std::move(call); }
void UnsubscribeClick(const Listener<>& call) { clicked -= call; }

void RaiseLocked(bool locked) {
  if (!canvas_locked) return;
  try {
    canvas_locked.Invoke(locked);
  } catch (...) {
    Utils::LogCurrentException("CanvasBlocker");
  }
}

}  // namespace

// The lists are local to this source, so outside code reaches them only through these add and
// remove functions; raising the events stays here.
const EventAccessor<bool> CanvasBlocker::OnCanvasLocked{&SubscribeLocked, &UnsubscribeLocked};
const EventAccessor<> CanvasBlocker::OnClick{&SubscribeClick, &UnsubscribeClick};

void CanvasBlocker::OnEnable() { RaiseLocked(true); }

void CanvasBlocker::OnDisable() { RaiseLocked(false); }

void CanvasBlocker::OnPointerClick(const engine::PointerEventData&) {
  if (!clicked) return;
  try {
    clicked.Invoke();
  } catch (...) {
    Utils::LogCurrentException("CanvasBlocker");
  }
}

}  // namespace Kelvo
