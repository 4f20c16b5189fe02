// The fade screen and its receivers.
#include "framework/fade/ServiceFade.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

namespace {
std::vector<IFadeCallbackReceiver*> receivers;
engine::ProcessState::Entry reset([] { receivers.clear(); });

// The host engine's tolerant float comparison: relative for large values, next to exact near 0.
bool Approximately(float a, float b) {
  // When b is 0 the relative part is a millionth of a and cannot exceed a, so the tiny absolute
  // part decides: a duration of 0.001 still runs as a timed fade.
  return std::abs(b - a) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                  std::numeric_limits<float>::denorm_min() * 8);
}

// A receiver whose equality test fails counts as different.
bool Equal(const IFadeCallbackReceiver* listed, const IFadeCallbackReceiver& receiver) {
  try {
    return listed->Equals(receiver);
  } catch (...) {
    Utils::LogCurrentException("ServiceFade");
    return false;
  }
}
}  // namespace

std::vector<IFadeCallbackReceiver*>& ServiceFade::fade_receivers() { return receivers; }

engine::Coroutine ServiceFade::FadeScreen(float target_alpha, float duration, Listener<> callback) {
  return FadeScreen(target_alpha, duration, std::move(callback), engine::Color::clear());
}

engine::Coroutine ServiceFade::FadeScreen(float target_alpha, float duration, Listener<> callback,
                                          engine::Color background_color) {
  if (!CheckUIAgent(prefab_path, true)) {
    // Without a cover a switch still proceeds: only the notifications and the callback remain.
    if (target_alpha > 0.99f)
      CallEventBeganToGetDark();
    else if (target_alpha < 0.1f)
      CallEventBecameFullyVisible();
    // Here the callback follows either notification, while with a cover the fully visible one
    // comes after the callback.
    if (callback) callback();
    return {};
  }
  ServiceFade* fade = agent();
  fade->background->color =
      background_color == engine::Color::clear() ? fade->default_color : background_color;

  // Targets from 0.1 to 0.9 are a partial cover: the callback runs, but receivers are told
  // nothing.
  Listener<> completion = callback;
  if (target_alpha > 0.9f) {
    // Receivers hear of the darkening before the fade starts, and before StopFade below: a fade
    // that a receiver starts from this notification is stopped again by this call.
    CallEventBeganToGetDark();
  } else if (target_alpha < 0.1f) {
    // The callback is captured by value because the completion outlives this call. Receivers are
    // told last, so they find the callback's work done.
    completion = [callback] {
      if (callback) callback();
      CallEventBecameFullyVisible();
    };
  }
  // Two fades must not drive the same opacity. The interrupted one loses its completion, and with
  // it its callback and any fully visible notification.
  fade->StopFade();

  if (Approximately(duration, 0)) {
    // Only the two ends switch the object: a target of 0.5 changes the opacity and leaves the
    // cover active or inactive as it was.
    if (target_alpha < 0.01f)
      fade->gameObject()->SetActive(false);
    else if (target_alpha > 0.99f)
      fade->gameObject()->SetActive(true);
    fade->fade_group->alpha = target_alpha;
    // Runs last, once the cover is in its final state, since the completion may itself start
    // another fade.
    if (completion) completion();
    return {};
  }
  engine::Coroutine started = CoroutineHandler::Start(
      Utils::FadeAction(fade->fade_group.get(), target_alpha, duration, std::move(completion)),
      false);
  // A fade that completed within the call may have started the next one from its completion;
  // that one is the running fade then.
  if (started.IsRunning()) fade->action = started;
  // The caller gets the fade of this call, even if it is over, and not one that its completion
  // started.
  return started;
}

void ServiceFade::SetAlpha(float target_alpha) {
  if (!CheckUIAgent(prefab_path, true)) return;
  // A fade left running would overwrite the opacity set below at its next step.
  agent()->StopFade();
  agent()->fade_group->alpha = target_alpha;
}

void ServiceFade::ShowLoadingUI() {
  if (!CheckUIAgent(prefab_path, true)) return;
  // The references were taken once, in AgentAwake, so each is tested before use. Only the children
  // are switched; this loop leaves the cover's own activity and opacity alone.
  for (const auto& child : agent()->children)
    if (child) child->SetActive(true);
}

void ServiceFade::HideLoadingUI() {
  if (!CheckUIAgent(prefab_path, true)) return;
  for (const auto& child : agent()->children)
    if (child) child->SetActive(false);
}

void ServiceFade::StopAction() {
  if (agent()) agent()->StopFade();
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
  if (!receiver) return;
  // The listed receiver does the comparing, so its Equals decides and not the newcomer's.
  for (const IFadeCallbackReceiver* listed : receivers)
    if (Equal(listed, *receiver)) return;
  receivers.push_back(receiver);
}

void ServiceFade::RemoveReceiver(const IFadeCallbackReceiver* receiver) {
  if (!receiver) return;
  auto it = std::find_if(receivers.begin(), receivers.end(),
                         [receiver](const IFadeCallbackReceiver* listed) { return Equal(listed, *receiver); });
  if (it != receivers.end()) receivers.erase(it);
}

void ServiceFade::CallEventBeganToGetDark() { Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }

void ServiceFade::CallEventBecameFullyVisible() {
  Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

void ServiceFade::Notify(void (IFadeCallbackReceiver::*notification)()) {
  // A receiver may add or remove receivers meanwhile; one removed before its turn may be gone.
  const std::vector<IFadeCallbackReceiver*> listed = receivers;
  for (IFadeCallbackReceiver* receiver : listed) {
    // Compares addresses and does not call Equals, because a removed receiver may already be
    // deleted. With A, B and C listed, if A removes B and adds D, then A and C are told now and D
    // from the next notification on.
    if (std::find(receivers.begin(), receivers.end(), receiver) == receivers.end()) continue;
    try {
      (receiver->*notification)();
    } catch (...) {
      Utils::LogCurrentException("ServiceFade");
    }
  }
}

void ServiceFade::SceneTransition(bool open, Listener<> callback, float fade_time) {
  FadeScreen(open ? 0.0f : 1.0f, fade_time, std::move(callback));
}

void ServiceFade::SceneTransition(bool, Listener<>, engine::CanvasGroup*, float) {}

void ServiceFade::AgentAwake() {
  fade_group = GetComponent<engine::CanvasGroup>();
  background = GetComponent<engine::Graphic>();
  // Must be read before the first FadeScreen, which overwrites the graphic's colour; later fades
  // without a colour of their own return to this value.
  default_color = background->color;
  for (engine::Transform* child : transform()->children()) children.emplace_back(child->gameObject());
  gameObject()->SetActive(false);
}

void ServiceFade::StopFade() {
  // The handle is not cleared when a fade ends by itself, so this may be an empty or finished one.
  CoroutineHandler::Stop(action);
  action = {};
}

}  // namespace Kelvo
