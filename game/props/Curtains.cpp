/*
 * Sends the animator its Open trigger once, at start; without an animator it logs an error
 * instead.
 */
#include "game/props/Curtains.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void Curtains::Start() {
  if (!Animatorchik) {
    engine::Log::Error("Curtains: " + gameObject()->name() +
                       " has no animator to open; set Animatorchik in the scene");
    return;
  }
  Animatorchik->SetTrigger("Open");
}
