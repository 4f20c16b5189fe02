// What the tortoise and the crab share: a skeleton and a running move that stands and walks on,
// the cells it blocks on the beach and in the dig mode, its reaction to a digger's bump and the
// host's first-time explanation. At sea it touches nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "game/cells/DigTurn.h"
#include "game/critters/InterferePerson.h"
#include "game/duel/DuelTurn.h"

class PumbleGame;

class FieldCritter : public engine::Component, public InterferePerson {
 public:
  // The tag the critter templates carry.
  static constexpr const char* kTag = "DisturbPerson";
  // The host's explanation of the critters, and how long after a new move it is asked for.
  static constexpr const char* kExplanation = "hp - 15";
  static constexpr float kExplanationDelay = 3;

  engine::Ref<engine::SkeletonAnimation> Animator;
  // The running turn of the critter's own scene, handed by the board that placed it: a duel's,
  // or the dig mode's. The explanation is spoken by that turn's host.
  engine::Ref<DuelContext> DuelTurnContext;
  engine::Ref<DigContext> DigTurnContext;
  // The running crossing or loop.
  engine::TweenHandle moveTween;

  void Stay() override;
  void ContinueMove() override;
  void TakeDamage() override;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 protected:
  // The kind's name in log lines.
  virtual const char* kind() const = 0;
  // Whether the beach pirate's bump makes it react.
  virtual bool ReactsToPirate() const = 0;
  // The standing pose, looping.
  virtual std::string StandingAnimation() const = 0;
  virtual void WalkOn() = 0;
  // After "Fun" has begun.
  virtual void AfterFun(engine::TrackEntry&) {}

  // Asks for the explanation unless it has been given.
  void SayHints();
  engine::AnimationState* state() const { return Animator ? &Animator->state() : nullptr; }

 private:
  void Explain();
  PumbleGame* Host() const;
};
