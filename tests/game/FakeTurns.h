// Stand-ins for the turn controllers, so that cells, pieces, stones, dice, diggers, cannons and
// the scale can be tried without a whole duel or dig level: each answer and each call is a
// callable the test sets (unset: nothing, 0 or the origin), running in a context of its own.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/cells/DigTurn.h"
#include "game/duel/DuelTurn.h"
#include "game/host/PumbleGame.h"

namespace fake_turns {

// Lets a test answer for the turn controller: the fakes implement DuelTurn and DigTurn by
// forwarding to std::function fields. Ask and Tell do the forwarding for calls without arguments
// and tolerate an unset field; the overrides that take a side or a slot make the same check
// themselves. Running puts a fake and a new context on one object and joins them, after which
// cells or boards given that context reach the fake. Tweens handed in are kept in a list for the
// test.
template <typename T>
T Ask(const std::function<T()>& answer) {
  // T{} is zero for numbers and a pair of zeros for the masses, so a test fills in just the
  // answers it cares about.
  return answer ? answer() : T{};
}
inline void Tell(const std::function<void()>& call) {
  if (call) call();
}

// A new fake of class `Fake` on its own object, running in a new context there.
template <typename Fake>
Fake* Running() {
  engine::GameObject* go = engine::GameObject::Create("Turn");
  auto* context = go->AddComponent<typename Fake::Context>();
  auto* turn = go->AddComponent<Fake>();
  // The link goes both ways: the test takes the context from here to hand it to cells, and Take
  // lets the context find the turn.
  turn->context = context;
  context->Take(turn);
  return turn;
}

}  // namespace fake_turns

class FakeDuelTurn : public engine::Component, public DuelTurn {
 public:
  using Context = DuelContext;

  std::function<std::pair<float, float>()> getMass;
  std::function<int()> shovelCount;
  std::function<void()> use1Shovel, addShovelToBar, addPirateShovel;
  std::function<engine::Vector3(bool isRuvo)> barPosition, panPosition;
  std::function<void(bool isRuvoDig)> digUpTreasure, dugUpCoin;
  std::function<void()> sayTreasureHP, sayTreasurePR, sayLibraHP, sayLibraPR;
  std::function<void()> ruvoFinishDig, pirateFinishDig;
  // Holds the handles in the order they came in. The fake neither waits for them nor stops them.
  std::vector<engine::TweenHandle> flights;
  // Empty unless a test sets it, and Host then returns null.
  engine::Ref<PumbleGame> host;
  // A plain string rather than a callable, because DieTemplate returns a reference and needs
  // something that outlives the call.
  std::string die = "Dice";
  engine::Ref<DuelContext> context;

  static FakeDuelTurn* Running() { return fake_turns::Running<FakeDuelTurn>(); }

  std::pair<float, float> GetMass() const override { return fake_turns::Ask(getMass); }
  int ShovelCount() const override { return fake_turns::Ask(shovelCount); }
  void Use1Shovel() override { fake_turns::Tell(use1Shovel); }
  void AddShovelToBar() override { fake_turns::Tell(addShovelToBar); }
  void AddPirateShovel() override { fake_turns::Tell(addPirateShovel); }
  engine::Vector3 BarPosition(bool isRuvo) const override {
    // Ask accepts only callables without arguments, so the side is passed on here by hand; unset
    // gives the origin.
    return barPosition ? barPosition(isRuvo) : engine::Vector3{};
  }
  engine::Vector3 PanPosition(bool isRuvo) const override {
    return panPosition ? panPosition(isRuvo) : engine::Vector3{};
  }
  void AddTween(engine::TweenHandle tween) override { flights.push_back(std::move(tween)); }
  void DigUpTreasure(bool isRuvoDig) override {
    if (digUpTreasure) digUpTreasure(isRuvoDig);
  }
  void DugUpCoin(bool isRuvoDig) override {
    if (dugUpCoin) dugUpCoin(isRuvoDig);
  }
  void SayTreasureHP() override { fake_turns::Tell(sayTreasureHP); }
  void SayTreasurePR() override { fake_turns::Tell(sayTreasurePR); }
  void SayLibraHP() override { fake_turns::Tell(sayLibraHP); }
  void SayLibraPR() override { fake_turns::Tell(sayLibraPR); }
  PumbleGame* Host() const override { return host.get(); }
  const std::string& DieTemplate() const override { return die; }
  void RuvoFinishDig() override { fake_turns::Tell(ruvoFinishDig); }
  // The co_return makes this a coroutine, as the interface's Routine asks. It finishes without
  // waiting for a frame, so the caller's turn goes straight on.
  engine::Routine PirateFinishDig() override {
    fake_turns::Tell(pirateFinishDig);
    co_return;
  }
};

// The counterpart for dig mode. Its callables take no side, and places are asked for by slot.
class FakeDigTurn : public engine::Component, public DigTurn {
 public:
  using Context = DigContext;

  // The two counts are independent of the calls that spend shovels: a stock goes down only if the
  // test's own callables lower it, as DigStoneTest does through PlayerPrefs.
  std::function<int()> shovelCount, diamondShovelCount;
  std::function<void()> use1Shovel, digUpTreasure, dugUpCoin, diamondShovelUsed;
  std::function<engine::Vector3(Slot)> slotPosition;
  // Kept as in FakeDuelTurn, so a test can look at the flights its cells and pieces started.
  std::vector<engine::TweenHandle> flights;
  engine::Ref<PumbleGame> host;
  engine::Ref<DigContext> context;

  // The object it creates holds the fake, so the pointer is good for as long as that object lives.
  static FakeDigTurn* Running() { return fake_turns::Running<FakeDigTurn>(); }

  int ShovelCount() const override { return fake_turns::Ask(shovelCount); }
  void Use1Shovel() override { fake_turns::Tell(use1Shovel); }
  void DigUpTreasure() override { fake_turns::Tell(digUpTreasure); }
  void DugUpCoin() override { fake_turns::Tell(dugUpCoin); }
  engine::Vector3 SlotPosition(Slot slot) const override {
    return slotPosition ? slotPosition(slot) : engine::Vector3{};
  }
  void AddTween(engine::TweenHandle tween) override { flights.push_back(std::move(tween)); }
  PumbleGame* Host() const override { return host.get(); }
  int DiamondShovelCount() const override { return fake_turns::Ask(diamondShovelCount); }
  void DiamondShovelUsed() override { fake_turns::Tell(diamondShovelUsed); }
};
