#include "game/scenes/GoToSceneButton.h"

#include "framework/scenes/SceneLoaderBase.h"
#include "game/scenes/SceneLoader.h"

namespace Kelvo::SceneManagement {

void GoToSceneButton::Click(const engine::PointerEventData&) {
  // Straight to the loader, so a target of None meets the loader's own refusal; the native-ad
  // flag follows the request whether or not it was accepted.
  SceneLoaderBase::SwitchToScene(EnumName(target), TransitionMethod::Default, -1,
                                 engine::LoadSceneMode::Single);
  SceneLoader::SetNativeFlag(target);
}

}  // namespace Kelvo::SceneManagement
