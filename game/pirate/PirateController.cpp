#include "game/pirate/PirateController.h"

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "game/cannon/Cannonball.h"

using namespace engine;

void PirateController::Shoot(Transform* needBreak) {
  GameObject* go = Resources::Instantiate(PrefabCannonball);
  auto* ball = go ? go->GetComponent<Cannonball>() : nullptr;
  if (!ball) {
    Log::Error("PirateController: the template \"" + PrefabCannonball + "\" holds no cannonball");
    if (go) Object::Destroy(go);
    return;
  }
  if (BoomParticle) BoomParticle->Play(true);
  Kelvo::AudioController::PlaySound("Shoot_whistle", Kelvo::StreamGroup::FX, 1);
  ball->Shot(needBreak, CannonEnd->position());
}
