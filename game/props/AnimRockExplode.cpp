/*
 * Ties moments of an animation, registered by name in Awake, to particle effects and FX sounds.
 * The handlers reach their effects through Play and Stop, which ask Present first, so an effect
 * left unset costs an error in the log and the rest of its moment still runs.
 */
#include "game/props/AnimRockExplode.h"

#include <string>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
void Sound(const char* name) {
  Kelvo::AudioController::PlaySound(name, Kelvo::StreamGroup::FX, 1, false);
}
}  // namespace

void AnimRockExplode::Awake() {
  // These strings are what the animation calls, so renaming a method leaves its event working only
  // while the string stays the same.
  RegisterMethod("Explode", [this] { Explode(); });
  RegisterMethod("WaterExplode1", [this] { WaterExplode1(); });
  RegisterMethod("WaterExplode2", [this] { WaterExplode2(); });
  RegisterMethod("WaterExplode3", [this] { WaterExplode3(); });
  RegisterMethod("StoneFall", [this] { StoneFall(); });
}

void AnimRockExplode::Explode() {
  Stop(pfxWater, "pfxWater");
  Play(pfx_Explode, "pfx_Explode");
  Sound("explode_rock");
  Stop(pfx_WaterLake, "pfx_WaterLake");
}

void AnimRockExplode::WaterExplode1() {
  Sound("water_splash");
  Play(pfxWaterExplode_1, "pfxWaterExplode_1");
}

void AnimRockExplode::WaterExplode2() { Play(pfxWaterExplode_2, "pfxWaterExplode_2"); }

void AnimRockExplode::WaterExplode3() { Play(pfxWaterExplode_3, "pfxWaterExplode_3"); }

void AnimRockExplode::StoneFall() { Sound("stone_fall"); }

void AnimRockExplode::Play(const Ref<ParticleSystem>& effect, const char* field) {
  if (Present(effect, field)) effect->Play();
}

void AnimRockExplode::Stop(const Ref<ParticleSystem>& effect, const char* field) {
  if (Present(effect, field)) effect->Stop();
}

// The field name comes along as text just for the log, so the message tells which reference to
// set.
bool AnimRockExplode::Present(const Ref<ParticleSystem>& effect, const char* field) {
  if (effect) return true;
  Log::Error("AnimRockExplode: " + gameObject()->name() + " has no effect in " + field +
             "; its moment goes on without it");
  return false;
}
