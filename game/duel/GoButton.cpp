/*
 * Shakes the button on a timer while it is interactable, and passes Dig on when a GameController
 * runs in Context.
 */
#include "game/duel/GoButton.h"

#include "engine/tween/Tweens.h"
#include "game/dig/GameController.h"

using namespace engine;

void GoButton::Awake() {
  RegisterMethod("ShakeBtn", [this] { ShakeBtn(); });
}

void GoButton::Start() {
  btn = GetComponent<Button>();
  // Runs at 2, 4.5, 7 seconds and so on, by the name registered in Awake.
  InvokeRepeating("ShakeBtn", 2, 2.5f);
}

void GoButton::ShakeBtn() {
  if (btn && btn->IsInteractable()) Tweens::ShakePosition(transform(), 2, 10, 10, 90, false);
}

void GoButton::Dig() {
  if (auto* dig = dynamic_cast<GameController*>(DigContext::RunningIn(Context))) dig->Dig();
}
