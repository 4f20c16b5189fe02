// The balance scale: the tip animations by previous and new leader, and the reaction asked for
// only when the lead changes, of a stand-in duel or of the beach duel's controller in the
// scale's context.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/duel/GameController2.h"
#include "game/scale/Libra.h"
#include "tests/game/FakeTurns.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

class LibraTest : public testing_support::PlayerTest {
 protected:
  LibraTest() {
    std::filesystem::create_directories(assets_.path() / "Resources/Skeletons");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the Player starts. At 0.5 s each, two animations in a row end well within the frames
    // that the fixture's Set watches.
    std::ofstream(assets_.path() / "Resources/Skeletons/libra.json") << R"({"animations": {
      "RightDown": {"duration": 0.5}, "RightUp": {"duration": 0.5},
      "RightStagger": {"duration": 0.5}, "LeftDown": {"duration": 0.5},
      "LeftUp": {"duration": 0.5}, "LeftStagger": {"duration": 0.5},
      "IdleStagger": {"duration": 0.5}}})";
    PlayerConfig config;
    config.assetsDir = assets_.path().string();
    StartPlayer(config);
    GameObject* go = GameObject::Create("Libra");
    libra_ = go->AddComponent<Libra>();
    libra_->_Animator = go->AddComponent<SkeletonAnimation>();
    libra_->_Animator->skeletonDataName = "libra";
  }
  void SeaDuel() {
    FakeDuelTurn* turn = FakeDuelTurn::Running();
    turn->sayLibraHP = [this] { reactions_ += "hero "; };
    turn->sayLibraPR = [this] { reactions_ += "pirate "; };
    libra_->Context = turn->context;
  }
  // Sets the scores and gives every animation the scale shows in the next two seconds.
  std::vector<std::string> Set(float hero, float pirate) {
    AnimationState& state = libra_->_Animator->state();
    // Taken before the scores change, so that an animation left over from the previous call is not
    // reported. Entries are compared and not names, so the same animation started again would
    // count as a new one.
    Ref<TrackEntry> seen = state.GetCurrent(0);
    libra_->Set(hero, pirate);
    std::vector<std::string> names;
    for (int frame = 0; frame < 120; ++frame) {
      TrackEntry* entry = state.GetCurrent(0);
      if (entry && entry != seen.get()) {
        names.push_back(entry->animationName());
        seen = entry;
      }
      player().Step();
    }
    return names;
  }

  testing_support::TempFolder assets_;
  Libra* libra_ = nullptr;
  std::string reactions_;
};

TEST_F(LibraTest, TipsByPreviousAndNewLeaderAndReactsOnlyToANewLead) {
  using P = Libra::pos;
  struct Case {
    P previous;
    float hero, pirate;
    P now;
    std::vector<std::string> animations;
    std::string reactions;
  };
  // Left stands for a lead of the hero and is shown by the Right animations. From Left, a score of
  // 2:3 first plays RightUp to level the scale and then LeftDown, and the pirate reacts; 4:2 keeps
  // the lead, so it just staggers and nobody reacts.
  const Case cases[] = {
      {P::Balance, 2, 0, P::Left, {"RightDown"}, "hero "},
      {P::Balance, 1, 1, P::Balance, {"IdleStagger"}, ""},
      {P::Balance, 0, 1, P::Right, {"LeftDown"}, "pirate "},
      {P::Left, 4, 2, P::Left, {"RightStagger"}, ""},
      {P::Left, 2, 2, P::Balance, {"RightUp"}, ""},
      {P::Left, 2, 3, P::Right, {"RightUp", "LeftDown"}, "pirate "},
      {P::Right, 3, 2, P::Left, {"LeftUp", "RightDown"}, "hero "},
      {P::Right, 3, 3, P::Balance, {"LeftUp"}, ""},
      {P::Right, 0, 0.5f, P::Right, {"LeftStagger"}, ""},
  };
  SeaDuel();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.hero << ":" << c.pirate << " from " << static_cast<int>(c.previous));
    reactions_.clear();
    // Set by hand, so a row does not depend on the result of the one before.
    libra_->prevPos = c.previous;
    EXPECT_EQ(Set(c.hero, c.pirate), c.animations);
    EXPECT_EQ(reactions_, c.reactions);
    EXPECT_EQ(libra_->prevPos, c.now);
  }
}

TEST_F(LibraTest, ScoresOfADuelTipTheScaleStepByStep) {
  SeaDuel();
  std::vector<std::string> all;
  for (auto [hero, pirate] : {std::pair{2, 0}, {2, 3}, {3, 3}}) {
    for (const std::string& name : Set(hero, pirate)) all.push_back(name);
  }
  // Here the leader carries over between calls: 2:0 gives RightDown, 2:3 gives RightUp and
  // LeftDown, and 3:3 gives LeftUp. The return to balance adds no reaction.
  EXPECT_EQ(all, (std::vector<std::string>{"RightDown", "RightUp", "LeftDown", "LeftUp"}));
  EXPECT_EQ(reactions_, "hero pirate ");
}

TEST_F(LibraTest, BeachDuelReactionsGoToItsController) {
  libra_->Set(1, 0);  // no duel running: nobody is asked
  // The call above already gave the hero the lead. Without this reset 2:0 would keep that lead,
  // and the controller would not be asked.
  libra_->prevPos = Libra::pos::Balance;
  auto* duel = GameObject::Create("Game")->AddComponent<GameController2>();
  libra_->Context = duel->Context;
  libra_->Set(2, 0);
  EXPECT_TRUE(duel->hintsLibraHP);
  EXPECT_FALSE(duel->hintsLibraPR);
  libra_->Set(2, 3);
  EXPECT_TRUE(duel->hintsLibraPR);
  // Gone with its controller.
  Object::Destroy(duel->gameObject());
  player().Step();
  EXPECT_FALSE(DuelContext::RunningIn(libra_->Context));
  // The pirate already led at 2:3, so this is no new lead; the call just has to return with the
  // duel gone.
  libra_->Set(2, 4);
}

}  // namespace
