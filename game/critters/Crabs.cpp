/*
 * Keeps a crab walking closed random loops. Start begins the walk animation and calls Init 0.3 s
 * later; Init lays out a loop, runs it as a path tween and is called again when the tween
 * completes. Each loop replaces moveTween, the handle through which the base class pauses and
 * resumes the walk.
 */
#include "game/critters/Crabs.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

float Crabs::LoopDuration(const std::vector<engine::Vector3>& points, float speed) {
  float sum = 0;
  // Written as k + 1 < size so that an empty list gives 0 instead of wrapping around. Points
  // (0,0), (30,40), (30,0) sum to 2500 + 1600 = 4100, or 4.1 s at speed 1000.
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const engine::Vector3 d = points[k + 1] - points[k];
    sum += d.x * d.x + d.y * d.y + d.z * d.z;
  }
  return sum / speed;
}

void Crabs::Awake() {
  FieldCritter::Awake();
  RegisterMethod("Init", [this] { Init(); });
}

void Crabs::Start() {
  if (engine::AnimationState* s = state()) s->SetAnimation(0, "Walk", true);
  Invoke("Init", 0.3f);
}

void Crabs::Init() {
  const engine::Vector3 start{StartPos.x, StartPos.y, 0};
  std::vector<engine::Vector3> points{start};
  for (int k = 1; k < kLoopPoints - 1; ++k) {
    const float a = static_cast<float>(engine::Random::Range(-MaxPosX, MaxPosX));
    const float b = static_cast<float>(engine::Random::Range(-MaxPosY, MaxPosY));
    points.push_back({a, b, 0});
  }
  points.push_back(start);
  // Measured on the local points, before they are taken into the world, so the board's scale does
  // not change the time.
  const float duration = LoopDuration(points, Speed);

  // The path below leaves out the first point, so the crab must already stand on it.
  transform()->localPosition = start;
  // The path tween moves in the world from where the crab stands; the board does not move
  // while it walks, so its loop points are taken into the world once.
  std::vector<engine::Vector3> world;
  engine::Transform* board = transform()->parent();
  for (size_t k = 1; k < points.size(); ++k)
    world.push_back(board ? board->TransformPoint(points[k]) : points[k]);
  engine::Ref<Crabs> self(this);
  moveTween = engine::Tweens::Path(transform(), std::move(world), duration,
                                   engine::PathType::CatmullRom, 10)
                  ->SetEase(engine::Ease::Linear)
                  ->OnComplete([self] {
                    if (self) self->Init();
                  });
  SayHints();
}

std::string Crabs::StandingAnimation() const {
  return engine::Random::Range(0, 2) == 0 ? "Idle1" : "Idle2";
}

void Crabs::WalkOn() {
  if (engine::AnimationState* s = state()) s->SetAnimation(0, "Walk", true);
}

void Crabs::AfterFun(engine::TrackEntry&) {
  if (engine::AnimationState* s = state()) s->AddAnimation(0, "Idle2", false, -0.15f);
}
