// A floating box of the sea duel: a cannonball that touches it breaks it (picture, effect,
// sound) and is spent; a pirate that touches it carries it off, and then it reacts to nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/widgets/CallbackList.h"

class SundukScript : public engine::Component {
 public:
  // The broken box's picture.
  std::string spr;
  engine::Ref<engine::SpriteRenderer> sRender;
  engine::Ref<engine::ParticleSystem> particle;
  // Kept for scenes that listen; no box raises it.
  static Kelvo::CallbackList<> OnCatch;

  void OnTriggerStay2D(engine::Collider2D* other) override;

 private:
  void CaughtBy(engine::GameObject* pirate);
  void HitBy(engine::GameObject* ball);
};
