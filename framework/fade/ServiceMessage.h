// The one-line service message: a line of text over the other service overlays, shown for a
// while in game time or until hidden.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/services/AgentObject.h"

namespace Kelvo {

class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  static const char* TypeName() { return "Kelvo.ServiceMessage"; }
  static constexpr const char* prefab_path = "ServiceMessage";

  // The text widget, assigned by the template.
  engine::Ref<engine::Text> message;
  // A stand-in made when the template is missing: it shows nothing and its setters do nothing.
  bool is_empty_prefab = false;

  // Shows `message`, hidden after `duration` seconds of game time when above 0, else until
  // hidden; cancels a pending hide. Makes the message from the template as the service canvas's
  // last child, or the empty stand-in without it.
  static ServiceMessage* Show(const std::string& message, float duration);
  // Hides the line after `delay` seconds of game time, or at once when not above 0.
  static void Hide(float delay);

  // One of the nine anchors: the line's pivot and anchors go to that point of the screen.
  ServiceMessage* SetPosition(engine::TextAnchor anchor);
  ServiceMessage* SetAlligment(engine::TextAnchor anchor);
  ServiceMessage* SetMessage(const std::string& message);
  // Calls HideMessage by name after `delay` seconds of game time.
  void HideDelay(float delay);
  // Deactivates the message object; the empty stand-in sits on the service container itself,
  // which it leaves alone.
  void HideMessage();

 protected:
  void AgentAwake() override;
};

}  // namespace Kelvo
