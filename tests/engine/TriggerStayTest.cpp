// The stay of a 2D trigger contact: heard at every physics step of the contact, the first one
// included, and no more once it has ended, even when a stay ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Checks how a trigger contact is reported step by step, by comparing whole journals of callbacks.
// The fixture points the global at its own events_, each Recorder writes there, and Fixed empties
// the list, steps the player and returns what was written. Tests move or disable objects between
// or during those steps, so an expected list covers one step in order of delivery.
std::vector<std::string>* journal = nullptr;

struct Recorder : Component {
  bool disableInStay = false;
  void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
  void OnTriggerStay2D(Collider2D* other) override {
    // Noted before the collider is disabled, so the stay stands ahead of the exits that follow
    // from it.
    Note("stay", other);
    if (disableInStay) GetComponent<Collider2D>()->set_enabled(false);
  }
  void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }
  void Note(const std::string& what, Collider2D* other) {
    journal->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
  }
};

class TriggerStayTest : public testing_support::PlayerTest {
 protected:
  TriggerStayTest() { journal = &events_; }
  ~TriggerStayTest() override { journal = nullptr; }
  GameObject* Make(const std::string& name, bool trigger, bool body, float x) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position({x, 0, 0});
    go->AddComponent<Recorder>();
    if (body) go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>()->isTrigger = trigger;
    return go;
  }
  // Runs one physics step and gives what it delivered.
  std::vector<std::string> Fixed() {
    events_.clear();
    player().Step(0.02f);
    return events_;
  }

  std::vector<std::string> events_;
};

using Lines = std::vector<std::string>;

TEST_F(TriggerStayTest, AContactStaysAtEveryStepFromItsFirstUntilItEnds) {
  Make("box", true, false, 0);
  GameObject* ball = Make("ball", false, true, 5);
  EXPECT_EQ(Fixed(), Lines{});
  ball->transform()->set_position({0.5f, 0, 0});
  // Centres 0.5 apart overlap, and the step that finds this delivers both enters first, then both
  // stays.
  EXPECT_EQ(Fixed(), (Lines{"box enter ball", "ball enter box", "box stay ball", "ball stay box"}));
  EXPECT_EQ(Fixed(), (Lines{"box stay ball", "ball stay box"}));
  EXPECT_EQ(Fixed(), (Lines{"box stay ball", "ball stay box"}));
  ball->transform()->set_position({5, 0, 0});
  // The step that finds the pair apart gives the exits without a last stay.
  EXPECT_EQ(Fixed(), (Lines{"box exit ball", "ball exit box"}));
  EXPECT_EQ(Fixed(), Lines{});
}

TEST_F(TriggerStayTest, AColliderDisabledInItsStayEndsTheContactThere) {
  GameObject* box = Make("box", true, false, 0);
  box->GetComponent<Recorder>()->disableInStay = true;
  Make("ball", false, true, 0.5f);
  // The box hears its stay first and ends the contact, so the ball gets no stay, yet both exits
  // still arrive in this same step.
  EXPECT_EQ(Fixed(), (Lines{"box enter ball", "ball enter box", "box stay ball", "box exit ball",
                            "ball exit box"}));
  EXPECT_EQ(Fixed(), Lines{});
}

}  // namespace
