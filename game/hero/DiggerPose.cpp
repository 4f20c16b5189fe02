/*
 * Drives a skeleton handed in by the caller and keeps no state of its own.
 */
#include "game/hero/DiggerPose.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"

namespace DiggerPose {

void IdleWhenEmpty(engine::SkeletonAnimation& skeleton) {
  engine::AnimationState& state = skeleton.state();
  if (!state.GetCurrent(0))
    state.SetAnimation(0, "Idle" + std::to_string(engine::Random::Range(1, 6)), false);
}

void SitDown(engine::SkeletonAnimation& skeleton) {
  skeleton.state().SetAnimation(0, "SitDown", false);
  skeleton.state().AddAnimation(0, "SitDownCycle", true, 0);
}

void MatchPace(engine::SkeletonAnimation& skeleton, float fromX, float toX) {
  const float sideways = std::abs(toX - fromX);
  // A sideways step of 0.18 gives scale 2 and one of 0.045 gives 0.5; without the zero case a
  // standing figure would freeze.
  skeleton.timeScale = sideways > 0 ? sideways / 0.09f : 1;
}

}  // namespace DiggerPose
