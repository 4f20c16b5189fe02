#include "game/scale/Libra.h"

#include "engine/core/ProcessState.h"

std::function<void()> Libra::SayLibraHP;
std::function<void()> Libra::SayLibraPR;

namespace {

engine::ProcessState::Entry reset([] {
  Libra::SayLibraHP = nullptr;
  Libra::SayLibraPR = nullptr;
});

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

void React(Reaction reaction) {
  const auto& say = reaction == Reaction::Hero     ? Libra::SayLibraHP
                    : reaction == Reaction::Pirate ? Libra::SayLibraPR
                                                   : nullptr;
  if (say) say();
}

}  // namespace

void Libra::Set(float hero, float pirate) {
  const pos now = hero > pirate ? pos::Left : pirate > hero ? pos::Right : pos::Balance;
  const Tip& tip = kTips[Row(prevPos)][Row(now)];
  for (const char* animation : tip.animations)
    if (animation) _Animator->state().AddAnimation(0, animation, false, 0.1f);
  React(tip.reaction);
  prevPos = now;
}
