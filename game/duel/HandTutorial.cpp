#include "game/duel/HandTutorial.h"

#include "engine/storage/PlayerPrefs.h"

using namespace engine;

void HandTutorial::Awake() {
  RegisterMethod("TryShowTut", [this] { TryShowTut(); });
}

void HandTutorial::Start() { Invoke("TryShowTut", 3); }

void HandTutorial::TryShowTut() {
  if (PlayerPrefs::GetInt(PrefsKey) == 0) HandObj->SetActive(true);
  PlayerPrefs::SetInt(PrefsKey, 1);
}
