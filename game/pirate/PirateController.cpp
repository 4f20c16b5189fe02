/*
 * Fires a cannonball from the muzzle at the given target, with a flash and a whistle.
 */
#include "game/pirate/PirateController.h"

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "game/cannon/Cannonball.h"

using namespace engine;

void PirateController::Shoot(Transform* needBreak) {
  Cannonball* ball = Cannonball::Spawn(PrefabCannonball, "PirateController");
  // Without a ball there is neither flash nor sound.
  if (!ball) return;
  if (BoomParticle) BoomParticle->Play(true);
  Kelvo::AudioController::PlaySound("Shoot_whistle", Kelvo::StreamGroup::FX, 1);
  ball->Shot(needBreak, CannonEnd->position());
}
