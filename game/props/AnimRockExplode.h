// The effects and sounds of the rock that a beach story's cannon blows up, called by the rock's
// animation at its moments.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

class AnimRockExplode : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> pfx_Explode;
  engine::Ref<engine::ParticleSystem> pfxWater;
  engine::Ref<engine::ParticleSystem> pfxWaterExplode_1;
  engine::Ref<engine::ParticleSystem> pfxWaterExplode_2;
  engine::Ref<engine::ParticleSystem> pfxWaterExplode_3;
  engine::Ref<engine::ParticleSystem> pfx_WaterLake;

  void Explode();
  void WaterExplode1();
  void WaterExplode2();
  void WaterExplode3();
  void StoneFall();

  // The animation calls each moment by name.
  void Awake() override;

 private:
  void Play(const engine::Ref<engine::ParticleSystem>& effect, const char* field);
  void Stop(const engine::Ref<engine::ParticleSystem>& effect, const char* field);
  bool Present(const engine::Ref<engine::ParticleSystem>& effect, const char* field);
};
