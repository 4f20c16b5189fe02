// The balance scale between the two score slots: tips towards the leader after every score
// change and asks the side that takes the lead for a reaction line.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/duel/DuelTurn.h"

class Libra : public engine::Component {
 public:
  enum class pos { Left = -1, Balance = 0, Right = 1 };

  // The scene's running duel, asked for a reaction when the hero or the pirate takes the lead;
  // with none running, the scale tips in silence.
  engine::Ref<DuelContext> Context;
  engine::Ref<engine::SkeletonAnimation> _Animator;
  pos prevPos = pos::Balance;

  // Called by the duel controllers after every score change.
  void Set(float hero, float pirate);
};
