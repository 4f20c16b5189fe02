// The key listener: every listed key that goes down reaches every listener, nothing is heard
// while a scene switch runs, and polling runs only while someone listens.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/KeyCode.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/KeyListener.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::KeyCode;

namespace {

// Sends keys through whole player steps and compares what two handlers recorded. Handlers a and b
// append to first and second and are hooked to the shared OnKeyPressed event. An agent does the
// polling and is enabled while there is both a listed key and a listener; Escape is listed from
// the start, the other keys used here after AddKey.
class KeyListenerTest : public testing_support::PlayerTest {
 protected:
  void Press(KeyCode key) {
    player().PressKey(key);
    player().Step();
  }
  std::vector<KeyCode> first, second;
  KeyListener::Handler a = [this](KeyCode k) { first.push_back(k); };
  KeyListener::Handler b = [this](KeyCode k) { second.push_back(k); };
};

TEST_F(KeyListenerTest, OnePressReachesEveryListener) {
  KeyListener::OnKeyPressed += a;
  KeyListener::OnKeyPressed += b;
  Press(KeyCode::Escape);
  Press(KeyCode::Space);  // not listed
  EXPECT_EQ(first, std::vector<KeyCode>{KeyCode::Escape});
  EXPECT_EQ(second, std::vector<KeyCode>{KeyCode::Escape});
}

TEST_F(KeyListenerTest, APressDuringASceneSwitchIsDroppedAndNotReplayed) {
  KeyListener::OnKeyPressed += a;
  SceneManagement::SceneLoaderBase::SimulateTransition(nullptr, nullptr, 1.0f);
  Press(KeyCode::Escape);
  player().RunUntil([] { return !SceneManagement::SceneLoaderBase::IsLoadingLevel(); }, 5);
  // More frames after the switch, so a press kept back for later would show up here.
  player().RunFor(0.1f);
  EXPECT_TRUE(first.empty());
  Press(KeyCode::Escape);
  EXPECT_EQ(first, std::vector<KeyCode>{KeyCode::Escape});
}

TEST_F(KeyListenerTest, PollingRunsOnlyWhileSomeoneListens) {
  KeyListener::OnKeyPressed += a;
  KeyListener::OnKeyPressed -= a;
  EXPECT_FALSE(KeyListener::agent()->enabled());
  Press(KeyCode::Escape);
  KeyListener::OnKeyPressed += a;
  EXPECT_TRUE(KeyListener::agent()->enabled());
  Press(KeyCode::Escape);
  // One entry: the press made while the agent was off is lost, the one after subscribing again is
  // heard.
  EXPECT_EQ(first, std::vector<KeyCode>{KeyCode::Escape});
}

TEST_F(KeyListenerTest, KeysAreAddedWithTheirListenersAndRemoved) {
  KeyListener::AddKey(KeyCode::Space, a);
  // A second AddKey for Space does not list it twice, so one press is heard once.
  KeyListener::AddKey(KeyCode::Space);
  player().PressKey(KeyCode::Escape);
  Press(KeyCode::Space);
  EXPECT_EQ(first, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::Space}));

  KeyListener::RemoveKey(KeyCode::Escape);
  KeyListener::RemoveKey(KeyCode::Space);
  // Handler a is still subscribed, but with no key left there is nothing to poll.
  EXPECT_FALSE(KeyListener::agent()->enabled());
  KeyListener::AddKey(KeyCode::Return);
  EXPECT_TRUE(KeyListener::agent()->enabled());
  Press(KeyCode::Return);
  EXPECT_EQ(first.back(), KeyCode::Return);
}

}  // namespace
