// The one-line service message.
#include "framework/fade/ServiceMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

namespace {
// Registration in AgentAwake, Invoke and CancelInvoke must all use this same name, or a delayed
// hide is not found.
constexpr const char* kHideMethod = "HideMessage";
}  // namespace

ServiceMessage* ServiceMessage::Show(const std::string& message, float duration) {
  if (!CheckUIAgent(prefab_path)) {
    CheckAgent();
    agent()->is_empty_prefab = true;
  }
  ServiceMessage* shown = agent();
  if (shown->is_empty_prefab) return shown;
  shown->gameObject()->SetActive(true);
  shown->SetMessage(message);
  // Drops the hide left by an earlier call: after Show("A", 5) and, 3 seconds later, Show("B", 5),
  // B would otherwise vanish after 2 seconds.
  shown->CancelInvoke(kHideMethod);
  if (duration > 0) shown->HideDelay(duration);
  return shown;
}

void ServiceMessage::Hide(float delay) {
  // Takes the agent as it is and does not create one, so hiding before any Show does nothing.
  ServiceMessage* shown = agent();
  if (!shown || shown->is_empty_prefab) return;
  if (delay > 0)
    shown->HideDelay(delay);
  else
    shown->HideMessage();
}

ServiceMessage* ServiceMessage::SetPosition(engine::TextAnchor anchor) {
  if (is_empty_prefab) return this;
  const int index = static_cast<int>(anchor);
  // The index runs row by row from the top left, three to a row: 0 gives (0, 1), and 5 gives
  // column 2 and row 1, so (1, 0.5).
  const engine::Vector2 point{(index % 3) * 0.5f, 1 - (index / 3) * 0.5f};
  auto* rect = static_cast<engine::RectTransform*>(transform());
  rect->pivot = point;
  rect->anchorMax = point;
  rect->anchorMin = point;
  return this;
}

ServiceMessage* ServiceMessage::SetAlligment(engine::TextAnchor anchor) {
  if (!is_empty_prefab) message->alignment = anchor;
  return this;
}

ServiceMessage* ServiceMessage::SetMessage(const std::string& message) {
  if (!is_empty_prefab) this->message->text = message;
  return this;
}

void ServiceMessage::HideDelay(float delay) { Invoke(kHideMethod, delay); }

void ServiceMessage::HideMessage() {
  if (!is_empty_prefab) gameObject()->SetActive(false);
}

void ServiceMessage::AgentAwake() { RegisterMethod(kHideMethod, [this] { HideMessage(); }); }

}  // namespace Kelvo
