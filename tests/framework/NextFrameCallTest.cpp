// The next-frame queue: posts from any thread run at the next frame step in posting order;
// posts made during a step wait for the one after; failures are logged and the rest run.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "framework/services/MainThreadDispatcher.h"
#include "framework/services/NextFrameCall.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

class NextFrameCallTest : public testing_support::PlayerTest {
 protected:
  std::vector<std::string> ran;
  NextFrameCall::Action Mark(const std::string& name) {
    return [this, name] { ran.push_back(name); };
  }
};

TEST_F(NextFrameCallTest, PostsFromAnotherThreadRunAtTheNextStepInOrder) {
  NextFrameCall::CheckAgent();
  std::vector<int> order;
  std::thread worker([&order] {
    for (int i = 0; i < 200; ++i) NextFrameCall::Add([&order, i] { order.push_back(i); });
  });
  worker.join();
  EXPECT_TRUE(order.empty());
  player().Step();
  ASSERT_EQ(order.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
}

TEST_F(NextFrameCallTest, PostsDuringTheStepWaitAndFailuresDoNotStopTheRest) {
  NextFrameCall::Add([this] {
    ran.push_back("a");
    NextFrameCall::Add(Mark("posted by a"));
  });
  NextFrameCall::Add([] { throw std::runtime_error("broken"); });
  NextFrameCall::Add(NextFrameCall::Action());
  MainThreadDispatcher::Enqueue(Mark("b"));
  player().Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "NextFramecall runtime_error - broken"));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "NextFramecall bad_function_call"));
  player().Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "posted by a"}));
}

TEST_F(NextFrameCallTest, PostsWaitWhileTheAgentIsDisabled) {
  NextFrameCall::Add(Mark("a"));
  NextFrameCall::agent()->set_enabled(false);
  player().RunFor(0.5f);
  EXPECT_TRUE(ran.empty());
  NextFrameCall::agent()->set_enabled(true);
  player().Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

TEST_F(NextFrameCallTest, SavePrefsSavesOncePerStep) {
  const int before = PlayerPrefs::saveCount();
  NextFrameCall::SavePrefs();
  NextFrameCall::SavePrefs();
  NextFrameCall::SavePrefs();
  EXPECT_TRUE(NextFrameCall::Contains(&PlayerPrefs::Save));
  player().Step();
  EXPECT_EQ(PlayerPrefs::saveCount(), before + 1);
  EXPECT_FALSE(NextFrameCall::Contains(&PlayerPrefs::Save));

  // A save asked for by an action of the running step, while its own queued save has not run
  // yet, is one more save at the next step.
  NextFrameCall::Add([] { NextFrameCall::SavePrefs(); });
  NextFrameCall::SavePrefs();
  player().Step();
  EXPECT_EQ(PlayerPrefs::saveCount(), before + 2);
  player().Step();
  EXPECT_EQ(PlayerPrefs::saveCount(), before + 3);
  player().Step();
  EXPECT_EQ(PlayerPrefs::saveCount(), before + 3);
}

TEST_F(NextFrameCallTest, OneTimeCallsAreKeptOnceByIdentity) {
  NextFrameCall::Action a = Mark("a");
  NextFrameCall::AddOneTimeCall(a);
  NextFrameCall::AddOneTimeCall(a);
  NextFrameCall::AddOneTimeCall(Mark("a"));  // another listener, though made alike
  player().Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "a"}));
}

}  // namespace
