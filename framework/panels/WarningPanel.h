// The global message box: a service overlay made from the template "WarningPanel" at every show,
// configured fluently (message, title, image, check box, accept and cancel buttons, a reaction
// to taps beside the box, progress) and destroyed half a second after it starts closing.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/views/IExternalLinkView.h"
#include "framework/widgets/CallbackList.h"

namespace Kelvo {

// Not a single-instance service: every show makes a new box, and an earlier box stays on the
// screen until it closes itself. The template's root is the full-screen backdrop around the box
// and takes the taps beside it.
class WarningPanel : public engine::Component,
                     public IExternalLinkView,
                     public engine::IPointerClickHandler {
 public:
  static constexpr const char* prefab_path = "WarningPanel";
  static const char* TypeName() { return "Kelvo.WarningPanel"; }

  // Optional; hears the triggers "Show" and "Hide".
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::RectTransform> panel;
  // The references below are hidden in the template until they are set or used.
  engine::Ref<engine::Text> tigle_text;
  engine::Ref<engine::Text> warning_text;
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Text> toggle_text;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> process_indicator;
  engine::Ref<engine::Button> accept_button;
  engine::Ref<engine::Button> cancel_button;
  CallbackList<> click_on_fade;
  // The template could not be loaded: the box is a bare component on the service container and
  // shows nothing.
  bool is_empty_prefab = false;
  bool endless_process_enabled = false;
  // The countdown to an automatic close, running while above -10.
  float close_delay = -20;
  // Closing or closed.
  bool disposed = false;

  // A box is the current one.
  static bool IsShown();
  // Forgets the current box (it stays up) and makes a new one: above every service overlay with
  // `layer_above_fade`, beneath all of them (the fade screen too) otherwise; with
  // `externalLink` it is registered as an external link on top of the ordered views.
  static WarningPanel* Show(bool layer_above_fade, bool externalLink);
  static WarningPanel* Show(const std::string& message, bool layer_above_fade, bool externalLink);
  // The update prompt: its accept button opens the store page on Android.
  static WarningPanel* ShowUpdateApplication();
  // The current box unchanged when there is one.
  static WarningPanel* ShowWarningTryLater(bool layer_above_fade, bool externalLink);
  // With endless progress; a tap beside the box closes it.
  static WarningPanel* ShowPleaseWait(bool layer_above_fade, bool externalLink);
  static void Hide();

  WarningPanel* SetTitle(const std::string& message);
  WarningPanel* SetMessage(const std::string& message);
  // An empty label hides the check box; `on_toggle` does not hear the initial value.
  WarningPanel* SetToggle(const std::string& toggle_message, std::function<void(bool)> on_toggle,
                          bool def_value);
  // A tap on the picture presses the accept button.
  WarningPanel* SetImage(const std::string& sprite);
  // Each call with `close_on_accept` lists one more close.
  WarningPanel* OnAccept(std::function<void()> on_accept, bool close_on_accept);
  // The close is listed once, last, however often this is called.
  WarningPanel* OnCancel(std::function<void()> on_cancel, bool cloase_on_cancel);
  WarningPanel* OnFadeClick(std::function<void()> on_fade_click, bool close_on_click);
  WarningPanel* SetEndlessProgress(bool with_rotation);
  // Closes after `delay` seconds of real time; 0 closes at the next frame.
  WarningPanel* HideMessage(float delay);

  // False for an empty box.
  bool TryGetToggleValue(bool& value) const;
  void HideProgressIndicator();
  void SetProgress(float percent);
  void HideMessage();
  void DestroySelf();
  void OnAcceptUpdate();
  void OnImageClick(const engine::PointerEventData& data);

  bool IsStatic() const override { return false; }
  void Show(bool param) override;
  void OnPointerClick(const engine::PointerEventData& eventData) override;
  void Update() override;

 private:
  static engine::Routine EndlessStep(engine::Ref<WarningPanel> self);
  void StopEndlessProgress();

  engine::Coroutine endless_step;
  // The cancel button's close: its subscription and how many times it was listed.
  int cancel_close_ = 0;
  int cancel_closes_ = 0;
};

}  // namespace Kelvo
