// Relays the application's pause, focus and quit signals to subscribers, and saves the
// preference store when the application quits.
#pragma once

#include "framework/services/AgentObject.h"
#include "framework/services/EventAccessor.h"

namespace Kelvo {

class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  static const char* TypeName() { return "Kelvo.ApplicationEventAgent"; }

  // Subscribing ensures the agent. OnPause hears true when the application goes to the
  // background, OnFocus true when it gains focus.
  static const EventAccessor<bool> OnPause;
  static const EventAccessor<bool> OnFocus;
  static const EventAccessor<> OnQuit;

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  // Raises OnQuit, then saves the preference store at once, listeners or not.
  void OnApplicationQuit() override;
};

}  // namespace Kelvo
