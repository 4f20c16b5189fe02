// A weighted die shared by both duels: high throws favour the hero in the first levels and
// whoever is behind, and the pirate never throws more than 4. One owner flag per family.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/duel/DuelTurn.h"

template <typename Self>
class DiceBase : public engine::Component {
 public:
  static constexpr float kLifetime = 3.9f;

  // Plays the faces: trigger "n" shows face n with its n shovel icons.
  engine::Ref<engine::Animator> _Animator;
  // The shovel pictures of every face.
  std::vector<engine::Ref<engine::SpriteRenderer>> Icons;
  std::string RuvoIcon;
  std::string PirateIcon;
  // Owner of the die thrown last; icons read it when they start flying.
  static inline bool IsRuvoDig = false;
  // The duel that threw the die, which its icons reach as they land; given by the thrower.
  engine::Ref<DuelContext> Context;

  // `r` is the draw from 0 to 100; `lead` the opponent's score minus the thrower's.
  static bool IsHighThrow(bool isRuvoDig, int level, float lead, int r) {
    if (level <= 3 && isRuvoDig) return r > 10;
    return lead >= 2 ? r > 35 : r > 55;
  }

  void Awake() override {
    RegisterMethod("Destroy", [this] { Destroy(); });
  }

  void Cast(bool isRuvoDig) {
    if (!isRuvoDig) {
      // Mirrored on the right half of the screen.
      transform()->localScale = {-1, 1, 1};
      auto p = transform()->position();
      p.x = std::abs(p.x);
      transform()->set_position(p);
    }
    IsRuvoDig = isRuvoDig;
    const DuelTurn* turn = DuelContext::RunningIn(Context);
    const auto [ruvo, pirate] = turn ? turn->GetMass() : std::pair<float, float>{};
    for (auto& icon : Icons) {
      if (icon) icon->sprite = isRuvoDig ? RuvoIcon : PirateIcon;
    }
    const int level = Kelvo::BufferManager::GetVar<int>(Kelvo::BufferConsts::Vars::CurrentLevel);
    const float lead = isRuvoDig ? pirate - ruvo : ruvo - pirate;
    const bool high = IsHighThrow(isRuvoDig, level, lead, engine::Random::Range(0, 101));
    int n = high ? engine::Random::Range(4, 7) : engine::Random::Range(1, 4);
    if (!isRuvoDig && n > 4) n = 4;
    if (_Animator) _Animator->SetTrigger(std::to_string(n));
    Invoke("Destroy", kLifetime);
  }

  void Destroy() { engine::Object::Destroy(gameObject()); }

 protected:
  // No die thrown, as a new player finds it; each die class registers this as its reset.
  static void ForgetThrow() { IsRuvoDig = false; }
};
