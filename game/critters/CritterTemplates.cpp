#include "game/critters/CritterTemplates.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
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

FieldCritter* CritterTemplates::Place(const std::vector<std::string>& templates,
                                      InterfereType type, engine::Transform* board, float pitch,
                                      std::string_view boardName, int level) {
  const auto index = static_cast<size_t>(type);
  engine::GameObject* go =
      index < templates.size() ? engine::Resources::Instantiate(templates[index]) : nullptr;
  auto* critter = go ? go->GetComponent<FieldCritter>() : nullptr;
  if (!critter) {
    engine::Log::Error(fmt::format("{}: level {}: no critter template for critter {}", boardName,
                                   level, static_cast<int>(type)));
    if (go) engine::Object::Destroy(go);
    return nullptr;
  }
  go->transform()->SetParent(board, true);
  go->transform()->localScale = {pitch, pitch, 1};
  return critter;
}
