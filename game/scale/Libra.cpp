#include "game/scale/Libra.h"

namespace {

enum class Reaction { None, Hero, Pirate };

// One or two animations, the second null when there is one.
struct Tip {
  const char* animations[2];
  Reaction reaction;
};

// By previous, then new position, each in the order Left, Balance, Right.
constexpr Tip kTips[3][3] = {
    {{{"RightStagger"}, Reaction::None},
     {{"RightUp"}, Reaction::None},
     {{"RightUp", "LeftDown"}, Reaction::Pirate}},
    {{{"RightDown"}, Reaction::Hero},
     {{"IdleStagger"}, Reaction::None},
     {{"LeftDown"}, Reaction::Pirate}},
    {{{"LeftUp", "RightDown"}, Reaction::Hero},
     {{"LeftUp"}, Reaction::None},
     {{"LeftStagger"}, Reaction::None}},
};

int Row(Libra::pos p) { return static_cast<int>(p) + 1; }

void React(DuelTurn* duel, Reaction reaction) {
  if (!duel) return;
  if (reaction == Reaction::Hero) duel->SayLibraHP();
  if (reaction == Reaction::Pirate) duel->SayLibraPR();
}

}  // namespace

void Libra::Set(float hero, float pirate) {
  const pos now = hero > pirate ? pos::Left : pirate > hero ? pos::Right : pos::Balance;
  const Tip& tip = kTips[Row(prevPos)][Row(now)];
  for (const char* animation : tip.animations)
    if (animation) _Animator->state().AddAnimation(0, animation, false, 0.1f);
  React(DuelContext::RunningIn(Context), tip.reaction);
  prevPos = now;
}
