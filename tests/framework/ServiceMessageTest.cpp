// The one-line service message: its hide in game time and the cancelling Show, the nine
// positions, and the empty stand-in when the template is missing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/FrameworkTemplates.h"
#include "framework/fade/ServiceMessage.h"
#include "framework/services/ServiceContainer.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::TextAnchor;
using engine::Vector2;

namespace {

class ServiceMessageTest : public testing_support::PlayerTest {
 protected:
  explicit ServiceMessageTest(bool withTemplate = true) {
    if (withTemplate) RegisterFrameworkTemplates();
  }
  // Both readers go straight through the agent, so a Show has to come before them.
  bool shown() const { return ServiceMessage::agent()->gameObject()->activeSelf(); }
  const std::string& text() const { return ServiceMessage::agent()->message->text; }
};

class ServiceMessageWithoutTemplateTest : public ServiceMessageTest {
 protected:
  ServiceMessageWithoutTemplateTest() : ServiceMessageTest(false) {}
};

TEST_F(ServiceMessageTest, ALineWithADurationHidesAfterThatMuchGameTime) {
  ServiceMessage::Show("first", 0);
  ServiceMessage::Show("second", 2);
  EXPECT_EQ(text(), "second");
  // At half speed the 2 s duration takes 4 s of running: the line is still there at 3.9 s and gone
  // at 4.1 s.
  engine::Time::set_timeScale(0.5f);
  player().RunFor(3.9f);  // 1.95 s of game time
  EXPECT_TRUE(shown());
  player().RunFor(0.2f);
  EXPECT_FALSE(shown());
}

TEST_F(ServiceMessageTest, ANewShowCancelsThePendingHide) {
  ServiceMessage::Show("first", 2);
  player().RunFor(1);
  ServiceMessage::Show("second", 0);
  // The first line's hide was due 1 s into this run, so a hide that survived would be caught.
  player().RunFor(3);
  EXPECT_TRUE(shown());

  ServiceMessage::Show("third", 2);
  player().RunFor(1);
  ServiceMessage::Show("fourth", 2);
  // The third line's hide was due 1 s after the fourth was shown and the fourth's own after 2 s.
  // Still being shown at 1.9 s proves that the earlier one was cancelled, not merely late.
  player().RunFor(1.9f);
  EXPECT_TRUE(shown());
  player().RunFor(0.2f);
  EXPECT_FALSE(shown());
  ServiceMessage::Show("again", 0);
  EXPECT_TRUE(shown());
}

TEST_F(ServiceMessageTest, HideWaitsForItsDelayOrHidesAtOnce) {
  ServiceMessage::Show("line", 0);
  ServiceMessage::Hide(1);
  player().RunFor(0.9f);
  EXPECT_TRUE(shown());
  player().RunFor(0.2f);
  EXPECT_FALSE(shown());
  ServiceMessage::Show("line", 0);
  ServiceMessage::Hide(0);
  // No frame is stepped here: a zero delay hides within the call.
  EXPECT_FALSE(shown());
}

TEST_F(ServiceMessageTest, PositionsTheLineAtOneOfNinePoints) {
  // Points are fractions of the parent with y growing upwards, so the upper left is {0, 1}.
  const std::vector<std::pair<TextAnchor, Vector2>> cases = {
      {TextAnchor::UpperLeft, {0, 1}},      {TextAnchor::UpperCenter, {0.5f, 1}},
      {TextAnchor::UpperRight, {1, 1}},     {TextAnchor::MiddleLeft, {0, 0.5f}},
      {TextAnchor::MiddleCenter, {0.5f, 0.5f}}, {TextAnchor::MiddleRight, {1, 0.5f}},
      {TextAnchor::LowerLeft, {0, 0}},      {TextAnchor::LowerCenter, {0.5f, 0}},
      {TextAnchor::LowerRight, {1, 0}},
  };
  ServiceMessage* message = ServiceMessage::Show("line", 0);
  auto* rect = static_cast<engine::RectTransform*>(message->transform());
  for (const auto& [anchor, point] : cases) {
    SCOPED_TRACE(static_cast<int>(anchor));
    EXPECT_EQ(message->SetPosition(anchor)->SetAlligment(anchor), message);
    // Equal anchors keep the line from stretching, and a pivot at the same point puts the line's
    // own corner on the parent's matching corner.
    EXPECT_EQ(rect->pivot, point);
    EXPECT_EQ(rect->anchorMin, point);
    EXPECT_EQ(rect->anchorMax, point);
    EXPECT_EQ(message->message->alignment, anchor);
  }
}

TEST_F(ServiceMessageWithoutTemplateTest, AnEmptyStandInShowsNothingAndLeavesTheContainerAlone) {
  ServiceMessage* message = ServiceMessage::Show("line", 2);
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->is_empty_prefab);
  EXPECT_EQ(message->gameObject(), ServiceContainer::gameObject());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "Kelvo.ServiceMessage: Prefab not found to path ServiceMessage"));
  EXPECT_EQ(message->SetMessage("x")->SetPosition(TextAnchor::UpperLeft)->SetAlligment(
                TextAnchor::UpperLeft),
            message);
  EXPECT_EQ(ServiceMessage::Show("again", 0), message);
  ServiceMessage::Hide(0);
  message->HideMessage();
  message->HideDelay(0.5f);
  // Outlasts the 0.5 s delay, so that a delayed hide would also have acted before the check below.
  player().RunFor(1);
  EXPECT_TRUE(ServiceContainer::gameObject()->activeSelf());
}

}  // namespace
