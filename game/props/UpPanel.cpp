/*
 * Turns show and hide into animator triggers through one helper, which logs the trigger's name and
 * does nothing else when no animator is set.
 */
#include "game/props/UpPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void UpPanel::ShowPanel() { Trigger("Show"); }

void UpPanel::HidePanel() { Trigger("Hide"); }

void UpPanel::Trigger(const char* trigger) {
  if (!_Animator) {
    engine::Log::Error("UpPanel: " + gameObject()->name() + " has no animator for \"" + trigger +
                       "\"; set _Animator in the scene");
    return;
  }
  _Animator->SetTrigger(trigger);
}
