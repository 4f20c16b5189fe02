/*
 * Starts the sound, the host and the ship, the last two only if present, while a separate
 * coroutine times the switch to the map.
 */
#include "game/story/IntroFilm.h"

#include "audio/AudioController.h"
#include "engine/tween/Tweens.h"
#include "game/scenes/SceneLoader.h"

using Kelvo::AudioController;
using Kelvo::StreamGroup;

void IntroFilm::Start() {
  AudioController::PlaySound("ocean", StreamGroup::FX, 0.5f, true);
  if (Host) Host->state().SetAnimation(0, "Idle1", true);
  if (Ship) {
    engine::Tweens::LocalMoveX(Ship.get(), ShipStopX, SailTime)
        ->SetEase(engine::Ease::InOutSine)
        ->OnComplete([] { AudioController::PlaySound("pr - 18", StreamGroup::PIRATE); });
  }
  // The switch does not depend on the ship's tween, so a film without a ship still ends. By
  // default the ship stops at 3 s and the film at 5 s.
  StartCoroutine(Leave());
}

engine::Routine IntroFilm::Leave() {
  co_yield engine::WaitForSeconds(Length);
  // A switch still running would refuse this one and leave the child in the film.
  co_yield engine::WaitUntil([] { return !Kelvo::SceneLoader::IsLoadingLevel(); });
  Kelvo::SceneLoader::SwitchToScene(Kelvo::Scenes::Map);
}
