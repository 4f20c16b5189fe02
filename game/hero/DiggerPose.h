// What every digger's skeleton does on track 0: a random idle whenever nothing plays, sitting
// down after a run, and an animation pace that follows its sideways movement.
#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

namespace DiggerPose {

// "Idle1" to "Idle5", not looping, when track 0 is empty.
void IdleWhenEmpty(engine::SkeletonAnimation& skeleton);
// "SitDown", then "SitDownCycle" looping.
void SitDown(engine::SkeletonAnimation& skeleton);
// Normal speed at 0.09 units a frame sideways, and when not moving sideways at all.
void MatchPace(engine::SkeletonAnimation& skeleton, float fromX, float toX);

}  // namespace DiggerPose
