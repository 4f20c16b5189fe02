#include "game/critters/CritterTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Resources.h"
#include "game/critters/Crabs.h"
#include "game/critters/Tortoise.h"

namespace {

// A critter's skeleton, body and trigger, `cells` board pitches wide. The board scales it to
// its pitch, so these sizes are in cells.
template <typename Kind>
Kind* Body(engine::GameObject& root, const char* skeleton, float cells) {
  root.set_tag(FieldCritter::kTag);
  auto* animator = root.AddComponent<engine::SkeletonAnimation>();
  animator->skeletonDataName = skeleton;
  root.AddComponent<engine::Rigidbody2D>();
  auto* trigger = root.AddComponent<engine::BoxCollider2D>();
  trigger->isTrigger = true;
  // A little short of whole cells, so a critter between cells blocks only those it is on.
  trigger->size = {cells * 0.9f, cells * 0.9f};
  auto* critter = root.AddComponent<Kind>();
  critter->Animator = animator;
  return critter;
}

// The shipped boards lie within about 450 level units either side of the board's origin and
// 200 above and below it; the critters walk over them.
void BuildCrab(engine::GameObject& root) {
  auto* crab = Body<Crabs>(root, "Crab", 1);
  crab->MaxPosX = 400;
  crab->MaxPosY = 180;
  crab->StartPos = {-520, -230};
  // Loops through random points of this field last about two minutes.
  crab->Speed = 80000;
}

void BuildTortoise(engine::GameObject& root) {
  auto* tortoise = Body<Tortoise>(root, "Tortoise", 2);
  tortoise->MaxPosY = 180;
}

}  // namespace

void CritterTemplates::Register() {
  engine::Resources::RegisterTemplate(kCrab, BuildCrab);
  engine::Resources::RegisterTemplate(kTortoise, BuildTortoise);
}
