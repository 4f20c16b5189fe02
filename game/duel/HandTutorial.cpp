/*
 * Three seconds after the start, shows the hand if the preference is still zero, then sets it to 1
 * either way.
 */
#include "game/duel/HandTutorial.h"

void HandTutorial::Awake() {
  RegisterMethod("TryShowTut", [this] { TryShowTut(); });
}

void HandTutorial::Start() { Invoke("TryShowTut", 3); }

void HandTutorial::TryShowTut() {
  if (PrefsKey.GetInt() == 0) HandObj->SetActive(true);
  PrefsKey.SetInt(1);
}
