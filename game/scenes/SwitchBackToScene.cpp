#include "game/scenes/SwitchBackToScene.h"

#include "game/scenes/SceneLoader.h"

namespace Kelvo::SceneManagement {

// The key stays watched after disabling: other listeners may still want Escape.
void SwitchBackToScene::OnEnable() { KeyListener::AddKey(engine::KeyCode::Escape, listener_); }

void SwitchBackToScene::OnDisable() { KeyListener::OnKeyPressed -= listener_; }

void SwitchBackToScene::ProcessKey(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape) Action();
}

void SwitchBackToScene::Action() {
  SceneLoader::SwitchToScene(target_scene, TransitionMethod::Default, -1,
                             engine::LoadSceneMode::Single);
}

}  // namespace Kelvo::SceneManagement
