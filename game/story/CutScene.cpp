#include "game/story/CutScene.h"

#include "game/duel/Hints.h"
#include "game/scenes/SceneLoader.h"

void CutScene::Awake() {
  // Both run as the engine's delayed calls by name, so they die with the scene.
  RegisterMethod("Say", [this] { Say(); });
  RegisterMethod("SwitchScene", [this] { SwitchScene(); });
}

void CutScene::Start() {
  if (_Animator) _Animator->state().SetAnimation(0, "Full", false);
  Invoke("Say", StartSayDelay);
}

void CutScene::Say() {
  Hints::PlayHints(NameSound, [this](float length) { Invoke("SwitchScene", length); });
}

void CutScene::SwitchScene() { Kelvo::SceneLoader::SwitchToScene(target); }
