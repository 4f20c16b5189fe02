/*
 * Sorts what touches the box by tag: a pirate takes the box along as its child, a cannonball sets
 * off the hit. The notice repeats while the contact lasts, so each branch ends the contact itself,
 * by switching off the box's collider or by destroying the ball.
 */
#include "game/props/SundukScript.h"

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/cannon/Cannonball.h"

using namespace engine;

Kelvo::CallbackList<> SundukScript::OnCatch;

namespace {
ProcessState::Entry resetOnCatch([] { SundukScript::OnCatch = {}; });
}

void SundukScript::OnTriggerStay2D(Collider2D* other) {
  GameObject* touching = other->gameObject();
  if (touching->CompareTag("Pirate"))
    CaughtBy(touching);
  else if (touching->CompareTag("Cannonball"))
    HitBy(touching);
}

void SundukScript::CaughtBy(GameObject* pirate) {
  Log::Debug("OnTriggerStay2D: " + pirate->tag() + " " + pirate->name());
  transform()->SetParent(pirate->transform(), true);
  // Without this the box would be caught again at each physics step, as it now travels with the
  // pirate.
  if (auto* own = GetComponent<BoxCollider2D>()) own->set_enabled(false);
}

void SundukScript::HitBy(GameObject* ball) {
  Log::Debug("XXX");
  // Picture and effect are optional; the sound plays without them.
  if (sRender) sRender->sprite = spr;
  if (particle) particle->Play();
  Kelvo::AudioController::PlaySound("Explode Box", Kelvo::StreamGroup::FX, 1, false);
  // Only a real ball is spent; anything else tagged so shows the hit at every step it stays.
  if (ball->GetComponent<Cannonball>()) Object::Destroy(ball);
}
