// The linear step as a timed step: the first advance at once, the end reached in exactly the
// frames of its duration on its own clock, instant and backward runs, and use inside a routine.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/widgets/DoSmoothInstruction.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::Vector3;

namespace {

class WidgetsSmoothInstructionTest : public testing_support::PlayerTest {
 protected:
  // A frame has passed, so the first advance has a frame time to use.
  WidgetsSmoothInstructionTest() { player().Step(); }

  // What the step reported, and in which frames.
  struct Reports {
    std::vector<long> frames;
    std::vector<float> values;
    std::vector<long> completed;
  };

  std::shared_ptr<DoSmoothInstruction> FloatStep(float from, float to, float duration) {
    return std::make_shared<DoSmoothInstruction>(from, to, duration, [this](float v) {
      reports.frames.push_back(engine::Time::frameCount());
      reports.values.push_back(v);
    });
  }
  // The vector form on the diagonal; it reports x after checking that y and z follow it.
  std::shared_ptr<DoSmoothInstruction> VectorStep(float from, float to, float duration) {
    return std::make_shared<DoSmoothInstruction>(
        Vector3{from, from, from}, Vector3{to, to, to}, duration, [this](Vector3 v) {
          EXPECT_EQ(v.y, v.x);
          EXPECT_EQ(v.z, v.x);
          reports.frames.push_back(engine::Time::frameCount());
          reports.values.push_back(v.x);
        });
  }
  engine::Coroutine Start(const std::shared_ptr<DoSmoothInstruction>& step) {
    step->OnComplete([this] { reports.completed.push_back(engine::Time::frameCount()); });
    return CoroutineHandler::Start(step);
  }

  Reports reports;
};

TEST_F(WidgetsSmoothInstructionTest, AFifthOfASecondTakesTwelveAdvancesAtSixtyFrames) {
  struct Case {
    const char* name;
    bool vector, realTime;
    float timeScale;
  };
  const Case cases[] = {
      {"vector in real time while paused", true, true, 0},
      {"float in game time", false, false, 1},
      {"vector in game time", true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports = {};
    engine::Time::set_timeScale(c.timeScale);
    player().Step();  // so that the first advance at once sees a frame of this scale
    auto step = c.vector ? VectorStep(0, 1, 0.2f) : FloatStep(0, 1, 0.2f);
    const long start = engine::Time::frameCount();
    Start(step->SetUnscaleTime(c.realTime));
    player().RunFor(0.5f);

    ASSERT_EQ(reports.values.size(), 12u);
    for (size_t k = 0; k < 12; ++k) {
      EXPECT_EQ(reports.frames[k], start + static_cast<long>(k));
      EXPECT_NEAR(reports.values[k], (k + 1) / 12.0f, 1e-5f);
    }
    EXPECT_EQ(reports.values.back(), 1.0f);
    EXPECT_EQ(reports.completed, std::vector<long>{start + 11});
  }
}

TEST_F(WidgetsSmoothInstructionTest, InGameTimeItStandsStillWhileThePauseLasts) {
  engine::Time::set_timeScale(0);
  player().Step();  // the last frame's game time is 0 from here on
  Start(VectorStep(0, 1, 0.2f));
  player().RunFor(1.0f);
  EXPECT_EQ(reports.values, std::vector<float>(reports.values.size(), 0.0f));
  EXPECT_TRUE(reports.completed.empty());

  engine::Time::set_timeScale(1);
  player().RunFor(0.25f);
  EXPECT_EQ(reports.values.back(), 1.0f);
  EXPECT_EQ(reports.completed.size(), 1u);
}

TEST_F(WidgetsSmoothInstructionTest, WithoutADurationTheFirstAdvanceReportsTheEndAndCompletes) {
  for (float duration : {0.0f, -1.0f}) {
    for (bool vector : {false, true}) {
      SCOPED_TRACE(testing::Message() << duration << (vector ? " vector" : " float"));
      reports = {};
      EXPECT_FALSE(
          Start(vector ? VectorStep(3, 7, duration) : FloatStep(3, 7, duration)).IsRunning());
      EXPECT_EQ(reports.values, std::vector<float>{7});
      EXPECT_EQ(reports.completed, std::vector<long>{engine::Time::frameCount()});
    }
  }
}

TEST_F(WidgetsSmoothInstructionTest, FromRunsTheSameStepBackwards) {
  Start(FloatStep(0, 1, 0.2f)->From());
  player().RunFor(0.5f);
  ASSERT_EQ(reports.values.size(), 12u);
  EXPECT_NEAR(reports.values.front(), 11 / 12.0f, 1e-5f);
  EXPECT_EQ(reports.values.back(), 0.0f);
  EXPECT_EQ(reports.completed.size(), 1u);
}

// A routine that waits on the step and notes the frame in which it goes on.
engine::Routine MoveThenNote(std::shared_ptr<DoSmoothInstruction> step, long* resumed) {
  co_yield step;
  *resumed = engine::Time::frameCount();
}

TEST_F(WidgetsSmoothInstructionTest, ARoutineYieldingTheStepGoesOnInTheFrameItCompletes) {
  long resumed = -1;
  auto step = FloatStep(0, 1, 0.1f);
  step->OnComplete([this] { reports.completed.push_back(engine::Time::frameCount()); });
  const long start = engine::Time::frameCount();
  CoroutineHandler::Start(MoveThenNote(step, &resumed));
  player().RunFor(0.5f);
  EXPECT_EQ(reports.completed, std::vector<long>{start + 5});
  EXPECT_EQ(resumed, start + 5);
}

}  // namespace
