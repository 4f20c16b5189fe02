/*
 * Makes a message box, fills it through chained setters and closes it. Making a box replaces the
 * handle `current`, which IsShown, Hide and ShowWarningTryLater consult, so an earlier box is no
 * longer reached through them. The setters return the box and skip widgets it does not have, which
 * lets a bare box take the same calls. Closing runs through HideMessage, directly or by the
 * countdown in Update; a templated box then plays "Hide" and is destroyed later by DestroySelf.
 */
#include "framework/panels/WarningPanel.h"

#include <cmath>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/services/DelayedCallHandler.h"
#include "framework/services/ServiceContainer.h"
#include "framework/utils/ConstSettings.h"
#include "framework/utils/Utils.h"
#include "framework/views/ExternalLinksManager.h"
#include "framework/widgets/EndlessRotation.h"
#include "framework/widgets/PointerClickHandler.h"
#include "platform/UrlLauncher.h"

namespace Kelvo {

namespace {

using Languages::Language;

engine::Ref<WarningPanel> current;
engine::ProcessState::Entry reset([] { current.reset(); });

bool IsRussian() { return LocalizationManager::GetLanguage() == Language::Russian; }

std::string PleaseWaitText() {
  switch (LocalizationManager::GetLanguage()) {
    case Language::Arabic:
      return "ارجوك انتظر";
    case Language::Chinese:
      return "请耐心等待";
    case Language::French:
      return "S'il vous plaît, attendez";
    case Language::German:
      return "Warten Sie mal";
    case Language::Italian:
      return "attendere prego";
    case Language::Polish:
      return "Proszę czekać";
    case Language::Portuguese:
      return "Por favor, aguarde";
    case Language::Russian:
      return "Пожалуйста, подождите";
    case Language::Spanish:
      return "por favor espera";
    default:
      return "Please wait";
  }
}

// 0 to 1 in one second and back in the next.
float PingPong(double t) { return static_cast<float>(1 - std::abs(std::fmod(t, 2.0) - 1)); }

}  // namespace

// Turns false as soon as the current box starts closing, since HideMessage drops the handle while
// the backdrop is still on the screen.
bool WarningPanel::IsShown() { return static_cast<bool>(current); }

// Falls back to a bare component when the template is missing or its instance holds no
// WarningPanel, so callers get a box to chain setters on in these cases too.
WarningPanel* WarningPanel::Show(bool layer_above_fade, bool externalLink) {
  current.reset();
  WarningPanel* box = nullptr;
  if (engine::Resources::HasTemplate(prefab_path)) {
    engine::GameObject* made = ServiceContainer::InstantiateUI(prefab_path, !layer_above_fade);
    if (made) box = made->GetComponentInChildren<WarningPanel>(true);
  } else {
    engine::Log::Error(std::string(TypeName()) + ": Prefab not found to path " + prefab_path);
  }
  if (!box) {
    box = ServiceContainer::AddComponent<WarningPanel>();
    box->is_empty_prefab = true;
  }
  if (externalLink) ExternalLinksManager::AddLink(box);
  if (box->animator) box->animator->SetTrigger("Show");
  current = box;
  return box;
}

WarningPanel* WarningPanel::Show(const std::string& message, bool layer_above_fade,
                                 bool externalLink) {
  return Show(layer_above_fade, externalLink)->SetMessage(message);
}

WarningPanel* WarningPanel::ShowUpdateApplication() {
  const bool russian = IsRussian();
  WarningPanel* box = Show(true, true);
  // The close flag is false because OnAcceptUpdate decides for itself: on Android the box stays up
  // after the store page is opened, elsewhere it closes.
  box->SetMessage(russian ? "Пожалуйста обновите игру!" : "Please update!")
      ->SetTitle(russian ? "Вышло важное обновление!" : "Update is available!")
      ->OnAccept(
          [self = engine::Ref<WarningPanel>(box)] {
            if (self) self->OnAcceptUpdate();
          },
          false);
  return box;
}

WarningPanel* WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool externalLink) {
  // Repeated failures share one box: the arguments are ignored and whatever message is already up
  // stays.
  if (current) return current.get();
  return Show(IsRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                          : "Oh, something broken. Please try again later.",
              layer_above_fade, externalLink);
}

WarningPanel* WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  return Show(PleaseWaitText(), layer_above_fade, externalLink)
      ->SetEndlessProgress(true)
      ->OnFadeClick(nullptr, true);
}

void WarningPanel::Hide() {
  if (current) current->HideMessage();
}

WarningPanel* WarningPanel::SetTitle(const std::string& message) {
  if (tigle_text) {
    tigle_text->gameObject()->SetActive(true);
    tigle_text->text = message;
  }
  return this;
}

WarningPanel* WarningPanel::SetMessage(const std::string& message) {
  if (warning_text) {
    warning_text->gameObject()->SetActive(true);
    warning_text->text = message;
  }
  return this;
}

WarningPanel* WarningPanel::SetToggle(const std::string& toggle_message,
                                      std::function<void(bool)> on_toggle, bool def_value) {
  if (!toggle) return this;
  if (toggle_message.empty()) {
    toggle->gameObject()->SetActive(false);
    return this;
  }
  toggle->gameObject()->SetActive(true);
  if (toggle_text) toggle_text->text = toggle_message;
  // The old listeners are cleared before the initial value is set and the new one is subscribed
  // after it, so neither hears that change. A second call therefore replaces the listener, unlike
  // OnAccept, which adds to it.
  toggle->onValueChanged.Clear();
  toggle->set_isOn(def_value);
  if (on_toggle) toggle->onValueChanged.Subscribe(std::move(on_toggle));
  return this;
}

WarningPanel* WarningPanel::SetImage(const std::string& sprite) {
  if (!image) return this;
  image->gameObject()->SetActive(true);
  image->sprite = sprite;
  auto* target = image->GetComponent<PointerClickHandler>();
  if (!target) target = image->gameObject()->AddComponent<PointerClickHandler>();
  const PointerClickHandler::ClickCall press(this, &WarningPanel::OnImageClick);
  // Removed before it is added, so setting the picture twice still gives one accept press per tap.
  target->click -= press;
  target->click += press;
  return this;
}

WarningPanel* WarningPanel::OnAccept(std::function<void()> on_accept, bool close_on_accept) {
  if (!accept_button) return this;
  accept_button->gameObject()->SetActive(true);
  if (on_accept) accept_button->onClick.Subscribe(std::move(on_accept));
  if (close_on_accept)
    accept_button->onClick.Subscribe([self = engine::Ref<WarningPanel>(this)] {
      if (self) self->HideMessage();
    });
  return this;
}

WarningPanel* WarningPanel::OnCancel(std::function<void()> on_cancel, bool cloase_on_cancel) {
  if (!cancel_button) return this;
  cancel_button->gameObject()->SetActive(true);
  if (on_cancel) cancel_button->onClick.Subscribe(std::move(on_cancel));
  if (cloase_on_cancel) {
    // Moved to the end, so that it is listed once and runs after the caller's actions: only
    // the latest close acts.
    cancel_button->onClick.Unsubscribe(cancel_close_);
    // Numbers the closes: two calls give 1 and then 2, and a listener still holding 1 does nothing
    // because cancel_closes_ is 2.
    const int latest = ++cancel_closes_;
    cancel_close_ =
        cancel_button->onClick.Subscribe([self = engine::Ref<WarningPanel>(this), latest] {
          if (self && self->cancel_closes_ == latest) self->HideMessage();
        });
  }
  return this;
}

WarningPanel* WarningPanel::OnFadeClick(std::function<void()> on_fade_click, bool close_on_click) {
  // The cast picks the HideMessage overload without a delay. The close is taken off first and put
  // back last, so it follows the caller's actions; a call with `close_on_click` false leaves it
  // off.
  const Listener<> close(this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
  click_on_fade -= close;
  if (on_fade_click) click_on_fade += Listener<>(std::move(on_fade_click));
  if (close_on_click) click_on_fade += close;
  return this;
}

WarningPanel* WarningPanel::SetEndlessProgress(bool with_rotation) {
  if (endless_process_enabled || !process_indicator) return this;
  process_indicator->gameObject()->SetActive(true);
  if (with_rotation) process_indicator->gameObject()->AddComponent<EndlessRotation>();
  endless_step = StartCoroutine(EndlessStep(this));
  endless_process_enabled = true;
  return this;
}

// Holds a handle, not `this`, and tests it together with the ring on every round, because either
// may be gone by the next frame. Real time drives the fill, so the ring keeps moving while the
// time scale is 0: at 0.25 s it is a quarter full, at 1.5 s half full and emptying.
engine::Routine WarningPanel::EndlessStep(engine::Ref<WarningPanel> self) {
  while (self && self->process_indicator) {
    engine::Image* indicator = self->process_indicator.get();
    const float fill = PingPong(engine::Time::realtimeAsDouble());
    indicator->set_fillAmount(fill);
    if (fill < 0.01f || fill > 0.99f) {
      // Mirrored at each turn, so the ring fills and empties in one direction.
      engine::Transform* t = indicator->transform();
      t->localScale = {-t->localScale.x, 1, 1};
    }
    co_yield engine::NextFrame();
  }
}

void WarningPanel::StopEndlessProgress() {
  if (!endless_process_enabled) return;
  if (process_indicator)
    if (auto* rotation = process_indicator->GetComponent<EndlessRotation>())
      engine::Object::Destroy(rotation);
  // Ends every coroutine started on this component, so any other one added to the box would stop
  // here too.
  StopAllCoroutines();
  endless_step = {};
  endless_process_enabled = false;
}

WarningPanel* WarningPanel::HideMessage(float delay) {
  close_delay = delay;
  return this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
  if (is_empty_prefab || !toggle) return false;
  value = toggle->isOn();
  return true;
}

void WarningPanel::HideProgressIndicator() {
  if (!process_indicator) return;
  // Stopped before hiding, so the flag is clear and a later SetEndlessProgress shows the ring
  // again instead of returning early.
  StopEndlessProgress();
  process_indicator->gameObject()->SetActive(false);
}

void WarningPanel::SetProgress(float percent) {
  try {
    // The endless step must end first, or it would overwrite the fill at its next frame. The value
    // goes to the fill as it is, on the 0 to 1 scale that EndlessStep uses, so 0.5 is half a ring.
    StopEndlessProgress();
    if (!process_indicator) return;
    process_indicator->gameObject()->SetActive(true);
    process_indicator->set_fillAmount(percent);
  } catch (...) {
    Utils::LogCurrentException("Warning Panel progress");
  }
}

// `disposed` lets only the first call through, so the buttons, the backdrop and the countdown may
// all ask for a close without scheduling a second destroy.
void WarningPanel::HideMessage() {
  if (disposed) return;
  if (is_empty_prefab) {
    ExternalLinksManager::DeleteLink(this);
    engine::Object::Destroy(this);
  } else {
    if (animator) animator->SetTrigger("Hide");
    // The wait matches the 0.5 s length of the "Hide" state in BuildWarningPanel; change both
    // together.
    DelayedCallHandler::DelayedCall(
        [self = engine::Ref<WarningPanel>(this)] {
          if (self) self->DestroySelf();
        },
        0.5f);
  }
  disposed = true;
  // An older box that closes must not clear the handle of a newer one.
  if (current == this) current.reset();
}

void WarningPanel::DestroySelf() {
  ExternalLinksManager::DeleteLink(this);
  // A bare box lives on the service container, which must stay.
  if (is_empty_prefab)
    engine::Object::Destroy(this);
  else
    engine::Object::Destroy(gameObject());
}

void WarningPanel::OnAcceptUpdate() {
  if (engine::Application::platform() == engine::RuntimePlatform::Android)
    platform::UrlLauncher::Open(ConstSettings::GetApplicationMarketURL());
  else
    HideMessage();
}

void WarningPanel::OnImageClick(const engine::PointerEventData&) {
  if (accept_button) accept_button->onClick.Raise();
}

// Hides and shows the same box without closing it: hiding leaves `current` and the progress flag
// as they are. A box already active returns after becoming current, so its trigger and its
// EndlessStep are not doubled; one that was inactive gets the step started again.
void WarningPanel::Show(bool param) {
  // A bare box has no object of its own to show or hide.
  if (is_empty_prefab) return;
  const bool wasActive = gameObject()->activeSelf();
  gameObject()->SetActive(param);
  if (!param) return;
  current = this;
  if (wasActive) return;
  if (animator) animator->SetTrigger("Show");
  if (endless_process_enabled) endless_step = StartCoroutine(EndlessStep(this));
}

void WarningPanel::OnPointerClick(const engine::PointerEventData&) {
  if (!click_on_fade) return;
  try {
    click_on_fade.Invoke();
  } catch (...) {
    Utils::LogCurrentException("WarningPanel");
  }
}

// A value of -10 or below means no countdown, which is why the default is -20. HideMessage(2)
// counts 2 s of unscaled time, unaffected by a pause, and closes in the first Update that finds
// the value below 0. The subtraction goes on after that, with `disposed` absorbing the repeated
// calls.
void WarningPanel::Update() {
  if (close_delay <= -10) return;
  if (close_delay < 0) HideMessage();
  close_delay -= engine::Time::unscaledDeltaTime();
}

}  // namespace Kelvo
