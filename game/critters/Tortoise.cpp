/*
 * Moves the tortoise by an endless chain of tweens: Start calls Init after a second, and each
 * finished crossing calls Init again for the next one.
 */
#include "game/critters/Tortoise.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void Tortoise::Awake() {
  FieldCritter::Awake();
  RegisterMethod("Init", [this] { Init(); });
}

void Tortoise::Start() { Invoke("Init", 1); }

void Tortoise::Init() {
  if (engine::AnimationState* s = state()) s->SetAnimation(0, "Walk", true);
  const float y = static_cast<float>(engine::Random::Range(-MaxPosY, MaxPosY));
  // Every crossing jumps back to the starting side; with the defaults it covers 1800 units, from
  // 900 to -900, in 15 seconds, 120 a second.
  transform()->localPosition = {static_cast<float>(StartLocalPosX), y, 0};
  engine::Ref<Tortoise> self(this);
  moveTween = engine::Tweens::LocalMove(transform(), {-static_cast<float>(StartLocalPosX), y, 0},
                                        TimeCrosField)
                  ->SetEase(engine::Ease::Linear)
                  ->OnComplete([self] {
                    if (self) self->Init();
                  });
  SayHints();
}

void Tortoise::WalkOn() {
  if (engine::AnimationState* s = state()) s->AddAnimation(0, "Walk", true, 0.2f);
}
