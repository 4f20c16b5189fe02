// The small widgets: the spinner's fixed turn per frame, and the rectangle helpers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/EndlessRotation.h"
#include "framework/widgets/RectTransformUtils.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class WidgetsTest : public testing_support::PlayerTest {
 protected:
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) player().Step();
  }
};

TEST_F(WidgetsTest, TheDefaultSpinTurnsOneDegreeAboutZEachFrameAtAnyFrameRate) {
  for (int fps : {60, 30}) {
    SCOPED_TRACE(fps);
    // A spin scaled by frame time would reach the same angle at both rates; a fixed step gives 60
    // degrees after 60 frames and 30 after 30.
    StartPlayer({.frameDelta = 1.0f / fps});
    auto* spinner = GameObject::Create("Indicator")->AddComponent<EndlessRotation>();
    StepFrames(fps);  // one second
    EXPECT_EQ(spinner->transform()->localEulerAngles, (Vector3{0, 0, static_cast<float>(fps)}));
  }
}

TEST_F(WidgetsTest, TheSpinTakesTheSceneValueOnWakingAndLaterOnlyANewSpeed) {
  EndlessRotation* spinner = nullptr;
  {
    // Inside the scope the component does not wake yet, so the field set here is in place when
    // waking copies it into the speed.
    engine::Player::ConstructionScope scene(player());
    spinner = GameObject::Create("Wheel")->AddComponent<EndlessRotation>();
    spinner->current_speed = {0, 0, -2};
  }
  StepFrames(10);
  // Ten frames of -2 make -20 degrees, stored as 340.
  EXPECT_EQ(spinner->transform()->localEulerAngles, (Vector3{0, 0, 340}));  // kept within a turn

  spinner->current_speed = {0, 0, 50};  // the field alone is not the speed
  StepFrames(1);
  // 340 - 2 = 338: the old speed still applies; the field's 50 would have given 30.
  EXPECT_EQ(spinner->transform()->localEulerAngles.z, 338);
  spinner->set_speed({0, 3, 0});
  StepFrames(2);
  EXPECT_EQ(spinner->speed(), (Vector3{0, 3, 0}));
  // The new speed replaces all three components: Y gains 2 × 3 = 6 and Z stands still.
  EXPECT_EQ(spinner->transform()->localEulerAngles, (Vector3{0, 6, 338}));
}

TEST_F(WidgetsTest, CentringThePivotKeepsAFixedAnchorRectangleInPlace) {
  struct Case {
    Vector2 pivot;
    Vector3 scale;
  };
  // The cases cover corner pivots, one already centred, uneven scales and a mirrored one.
  const Case cases[] = {
      {{0, 0}, {1, 1, 1}},        {{1, 1}, {1, 1, 1}},  {{0.5f, 0.5f}, {3, 3, 1}},
      {{0.25f, 1}, {2, 0.5f, 1}}, {{1, 0}, {-1, 1, 1}},
  };
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pivot.x << "," << c.pivot.y << " x" << c.scale.x);
    auto* rt = static_cast<engine::RectTransform*>(
        GameObject::CreateUI("Panel", canvas->transform())->transform());
    // With both anchors on one point, sizeDelta is the rectangle's full size.
    rt->anchorMin = rt->anchorMax = {0.3f, 0.6f};
    rt->anchoredPosition = {40, -20};
    rt->sizeDelta = {200, 80};
    rt->pivot = c.pivot;
    rt->localScale = c.scale;
    const engine::Rect before = rt->screenRect();

    // Moving the pivot alone would shift the rectangle, so the position has to make up for it,
    // scale included. From pivot (0, 0) at scale 1, half of 200 by 80 is added and (40, -20)
    // becomes (140, 20). At pivot (0.25, 1) and scale (2, 0.5) the shift is (100, -20).
    RectTransformUtils::CenterPivot(rt);
    EXPECT_EQ(rt->pivot, (Vector2{0.5f, 0.5f}));
    const engine::Rect after = rt->screenRect();
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_FLOAT_EQ(after.width, before.width);
    EXPECT_FLOAT_EQ(after.height, before.height);
  }
}

TEST_F(WidgetsTest, TheProductOfVectorsIsTakenComponentWise) {
  struct Case {
    std::vector<Vector2> items;
    Vector2 product;
  };
  // An empty list gives the neutral (1, 1). In the last case x is 2 × -1 × 5 = -10, and the single
  // zero wipes out y.
  const Case cases[] = {
      {{}, {1, 1}},
      {{{2, 3}}, {2, 3}},
      {{{2, 3}, {4, 0.5f}}, {8, 1.5f}},
      {{{2, 3}, {-1, 0}, {5, 7}}, {-10, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(RectTransformUtils::MultiplyV2(c.items), c.product);
}

}  // namespace
