/*
 * Awake registers Shake by name because Start's repeating call, first after 0.5 s, looks it up so.
 */
#include "game/props/ShakeBtn.h"

#include "engine/tween/Tweens.h"

void ShakeBtn::Awake() {
  RegisterMethod("Shake", [this] { Shake(); });
}

void ShakeBtn::Start() { InvokeRepeating("Shake", 0.5f, 3); }

void ShakeBtn::Shake() { engine::Tweens::ShakePosition(transform(), 1, 15, 10, 90, false); }
