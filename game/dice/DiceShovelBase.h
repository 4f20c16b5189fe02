// One shovel icon of a die: shortly after it appears it flies to its owner's bar and adds one
// shovel there as it lands.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/duel/DuelTurn.h"

template <typename TDice>
class DiceShovelBase : public engine::Component {
 public:
  static constexpr float kFlight = 0.35f;
  static constexpr float kLandedScale = 0.15f;

  void Awake() override {
    RegisterMethod("Fly", [this] { Fly(); });
  }
  void Start() override { Invoke("Fly", engine::Random::Range(0.2f, 0.22f)); }

  // With no duel running the icon lands where it is and adds nothing.
  void Fly() {
    // The owner is read now, not when the icon was made.
    const bool ruvo = TDice::IsRuvoDig;
    const TDice* die = gameObject()->template GetComponentInParent<TDice>();
    engine::Ref<DuelContext> context = die ? die->Context : nullptr;
    const DuelTurn* turn = DuelContext::RunningIn(context);
    const auto target = turn ? turn->BarPosition(ruvo) : transform()->position();
    engine::Tweens::Move(transform(), target, kFlight)
        ->SetEase(engine::Ease::InQuart)
        ->OnComplete([this, ruvo, context] {
          if (DuelTurn* landed = DuelContext::RunningIn(context)) {
            if (ruvo)
              landed->AddShovelToBar();
            else
              landed->AddPirateShovel();
          }
          engine::Object::Destroy(gameObject());
        });
    engine::Tweens::Scale(transform(), kLandedScale, kFlight)->SetEase(engine::Ease::InQuart);
  }
};
