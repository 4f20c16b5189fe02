// The fade screen: the framework's one full-screen cover on the service canvas, fading in real
// time, with loading widgets as its children and receivers told when it darkens and clears.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/fade/IFadeCallbackReceiver.h"
#include "framework/services/AgentObject.h"
#include "framework/services/Listener.h"

namespace Kelvo {

class ServiceFade : public AgentObject<ServiceFade> {
 public:
  static const char* TypeName() { return "Kelvo.ServiceFade"; }
  static constexpr const char* prefab_path = "FadeScreen";

  // The operations that take the cover make it first, from the template, as the first child of
  // the service canvas; without the template they take the path without a cover.

  // In the template's colour; see the form with a colour.
  static engine::Coroutine FadeScreen(float target_alpha, float duration, Listener<> callback);
  // Fades the cover to `target_alpha` over `duration` seconds of real time in
  // `background_color` (fully transparent black stands for the template's colour). Returns the
  // started fade (already over when it completed within the call), or none for a duration of 0
  // and without the template.
  static engine::Coroutine FadeScreen(float target_alpha, float duration, Listener<> callback,
                                      engine::Color background_color);
  // Stops the running fade and sets the opacity at once; shows, hides and tells nothing.
  static void SetAlpha(float target_alpha);
  static void ShowLoadingUI();
  static void HideLoadingUI();
  // Stops the running fade, whose completion is then dropped; never makes the cover.
  static void StopAction();

  // Receivers are plain objects that the list does not own: a receiver removes itself before it
  // is deleted. Equality is the receivers' own (IFadeCallbackReceiver::Equals).
  static void AddReceiver(IFadeCallbackReceiver* receiver);
  // Removes the first listed receiver equal to `receiver`.
  static void RemoveReceiver(const IFadeCallbackReceiver* receiver);
  // Removes every listed receiver that is a T.
  template <typename T>
  static void RemoveReceiver() {
    std::erase_if(fade_receivers(), [](IFadeCallbackReceiver* r) { return dynamic_cast<T*>(r); });
  }
  // The first listed receiver that is a T, or none.
  template <typename T>
  static T* FindReceiver() {
    for (IFadeCallbackReceiver* r : fade_receivers())
      if (T* found = dynamic_cast<T*>(r)) return found;
    return nullptr;
  }
  // Tell every listed receiver, in list order; a failing receiver is logged and skipped.
  static void CallEventBeganToGetDark();
  static void CallEventBecameFullyVisible();

  // FadeScreen(open ? 0 : 1, fade_time, callback).
  static void SceneTransition(bool open, Listener<> callback, float fade_time);
  // Does nothing: the form for a caller's own canvas group is not served by the fade screen.
  static void SceneTransition(bool open, Listener<> callback, engine::CanvasGroup* fade_group,
                              float fade_time);

 protected:
  // Captures the template's parts, then hides the cover.
  void AgentAwake() override;

 private:
  // In order of registration; lives for the process, independent of the cover.
  static std::vector<IFadeCallbackReceiver*>& fade_receivers();
  static void Notify(void (IFadeCallbackReceiver::*notification)());
  void StopFade();

  engine::Ref<engine::CanvasGroup> fade_group;
  // The loading widgets: the cover's direct children when it woke.
  std::vector<engine::Ref<engine::GameObject>> children;
  engine::Ref<engine::Graphic> background;
  engine::Color default_color;
  engine::Coroutine action;
};

}  // namespace Kelvo
