// What the beach and sea duel stones share: a stone lies on a footprint of cells, each of which
// holds it; a dig of any of them breaks it, frees all its cells at once and destroys it 2 s later.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/levels/ArrayLayout.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"

template <typename Cell>
class DuelStone : public engine::Component {
 public:
  static constexpr float kDestroyDelay = 2;
  static constexpr float kZ = -0.0125f;
  static constexpr const char* kSkeleton = "Stone";

  engine::Ref<engine::ParticleSystem> Dust;
  engine::Ref<engine::SpriteRenderer> SpriteStone;
  engine::Ref<engine::Animator> _Animator;
  engine::Ref<engine::SkeletonAnimation> SkeletonAnimator;
  // The footprint cells, the cells the stone lies on.
  std::vector<engine::Ref<Cell>> HoleUnderMe;
  ArrayLayout Map;

  // A new stone of the variant `Stone` with its picture, dust, lift-off and skeleton, under the
  // anchor's stone parent, turned `rotation` times and placed at the anchor's world x and y.
  template <typename Stone>
  static Stone* Create(Cell* anchor, const ArrayLayout& map, Rotation rotation) {
    auto* go = engine::GameObject::Create("Stone", anchor->StoneParent());
    auto* stone = go->template AddComponent<Stone>();
    stone->SpriteStone = engine::GameObject::Create("SpriteStone", go->transform())
                             ->template AddComponent<engine::SpriteRenderer>();
    stone->Dust = engine::GameObject::Create("Dust", go->transform())
                      ->template AddComponent<engine::ParticleSystem>();
    stone->_Animator = go->template AddComponent<engine::Animator>();
    stone->_Animator->AddState("Lying", {});
    stone->_Animator->AddState("Fly", {});
    stone->_Animator->AddTransition("Fly", "Fly");
    stone->SkeletonAnimator = go->template AddComponent<engine::SkeletonAnimation>();
    stone->SkeletonAnimator->skeletonDataName = kSkeleton;
    stone->Map = map;
    for (int turn = 0; turn < static_cast<int>(rotation); ++turn) stone->RotateClockwise();
    const engine::Vector3 at = anchor->transform()->position();
    go->transform()->set_position({at.x, at.y, kZ});
    return stone;
  }

  std::vector<Index> GetSelectedIndex() const { return Map.CoveredOffsets(); }

  void RotateClockwise() {
    Map.RotateClockwise();
    transform()->localEulerAngles.z -= 90;
  }

  void Awake() override {
    RegisterMethod("DestroyStone", [this] { DestroyStone(); });
  }
  void Start() override { SkeletonAnimator->state().SetAnimation(0, "Idle", false); }

  // Frees every footprint cell at once; the stone itself goes 2 s later. Without the lift-off
  // the variant breaks it where it lies.
  void ExtractStone(bool playAnimFly) {
    for (const auto& hole : HoleUnderMe)
      if (hole) hole->ExtractStone();
    Invoke("DestroyStone", kDestroyDelay);
    if (playAnimFly)
      _Animator->SetTrigger("Fly");
    else
      BreakInPlace();
  }

  void DestroyStone() { engine::Object::Destroy(gameObject()); }

 protected:
  virtual void BreakInPlace() = 0;

  // Dust, and the picture faded out in `seconds`.
  void Crash(float seconds) {
    if (Dust) Dust->Play();
    engine::Ref<engine::SpriteRenderer> sprite = SpriteStone;
    engine::Color clear = sprite->color;
    clear.a = 0;
    engine::Tweens::To(
        sprite.get(), [sprite] { return sprite->color; },
        [sprite](engine::Color c) { sprite->color = c; }, clear, seconds);
  }
};
