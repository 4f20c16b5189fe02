// Where UI rectangles land on the screen: canvas scaling, anchors and pivots, and layout groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

class UIGeometryTest : public testing_support::PlayerTest {
 protected:
  RectTransform* MakeCanvas(int width, int height) {
    Screen::state().width = width;
    Screen::state().height = height;
    GameObject* go = GameObject::CreateUI("Canvas");
    go->AddComponent<Canvas>();
    return static_cast<RectTransform*>(go->transform());
  }
  static RectTransform* MakeChild(Transform* parent, const std::string& name = "Child") {
    return static_cast<RectTransform*>(GameObject::CreateUI(name, parent)->transform());
  }
};

void ExpectNear(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_F(UIGeometryTest, ARootCanvasSpansTheScreenInItsScaledUnits) {
  struct Case {
    int width, height;
    Mode mode;
    Match match;
    float matchWidthOrHeight;
    Vector2 canvasSize;
  };
  const Case cases[] = {
      {1920, 1080, Mode::ConstantPixelSize, Match::Expand, 0, {1920, 1080}},
      {1920, 1080, Mode::ScaleWithScreenSize, Match::Expand, 0, {1066.67f, 600}},
      {1080, 1920, Mode::ScaleWithScreenSize, Match::Expand, 0, {800, 1422.22f}},
      {1920, 1080, Mode::ScaleWithScreenSize, Match::Shrink, 0, {800, 450}},
      {1920, 1080, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {800, 450}},
      {1920, 1080, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {1066.67f, 600}},
      {1600, 300, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {1600, 300}},
  };
  for (const Case& c : cases) {
    RectTransform* canvas = MakeCanvas(c.width, c.height);
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.matchWidthOrHeight;
    RectTransform* filler = MakeChild(canvas);
    filler->Stretch();
    std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " mode " +
                       std::to_string(int(c.mode)) + " match " + std::to_string(int(c.match));
    ExpectNear(canvas->rect(),
               {-c.canvasSize.x / 2, -c.canvasSize.y / 2, c.canvasSize.x, c.canvasSize.y}, what);
    ExpectNear(filler->screenRect(), {0, 0, float(c.width), float(c.height)}, what);
    Object::Destroy(canvas->gameObject());
    player().Step();
  }
}

TEST_F(UIGeometryTest, AnchorsPivotAndScalePlaceTheRectangle) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    float scale;
    Rect screen;
  };
  // On a 1000 x 500 canvas at one pixel per unit.
  // clang-format off
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, 1, {450, 200, 100, 100}},
      {"stretched inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, 1, {10, 10, 980, 480}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, 1, {940, 440, 50, 50}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300}, 1, {0, 200, 1000, 300}},
      {"scaled about its pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, 2, {400, 150, 200, 200}},
      {"scaled about its corner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 100}, 0.5f, {10, 10, 50, 50}},
  };
  // clang-format on

  RectTransform* canvas = MakeCanvas(1000, 500);
  for (const Case& c : cases) {
    RectTransform* rt = MakeChild(canvas, c.name);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.size;
    rt->localScale = {c.scale, c.scale, 1};
    ExpectNear(rt->screenRect(), c.screen, c.name);
    // A child stretched over it covers it exactly, scale included.
    RectTransform* inner = MakeChild(rt);
    inner->Stretch();
    ExpectNear(inner->screenRect(), c.screen, std::string(c.name) + " inner");
  }
}

TEST_F(UIGeometryTest, LayoutGroupsPlaceTheirActiveChildren) {
  struct Case {
    const char* name;
    bool vertical, control, expand;
    TextAnchor alignment;
    std::vector<Vector2> sizes;  // the children's own sizes
    std::vector<Rect> placed;    // in the group's 200 x 100 rectangle at the canvas origin
  };
  // clang-format off
  const Case cases[] = {
      {"column shares its height", true, true, true, TextAnchor::UpperLeft,
       {{10, 10}, {10, 10}}, {{3, 53.5f, 194, 43.5f}, {3, 3, 194, 43.5f}}},
      {"row shares its width", false, true, true, TextAnchor::UpperLeft,
       {{10, 10}, {10, 10}, {10, 10}}, {{3, 3, 60, 94}, {70, 3, 60, 94}, {137, 3, 60, 94}}},
      {"row of own sizes, centred", false, false, false, TextAnchor::MiddleCenter,
       {{50, 20}, {30, 40}}, {{56.5f, 40, 50, 20}, {113.5f, 30, 30, 40}}},
      {"column of own sizes, lower right", true, false, false, TextAnchor::LowerRight,
       {{50, 20}, {30, 40}}, {{147, 50, 50, 20}, {167, 3, 30, 40}}},
  };
  // clang-format on

  RectTransform* canvas = MakeCanvas(1000, 500);
  for (const Case& c : cases) {
    RectTransform* groupRect = MakeChild(canvas, c.name);
    groupRect->anchorMin = groupRect->anchorMax = groupRect->pivot = {0, 0};
    groupRect->sizeDelta = {200, 100};
    HorizontalOrVerticalLayoutGroup* group =
        c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                         groupRect->gameObject()->AddComponent<VerticalLayoutGroup>())
                   : groupRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {3, 3, 3, 3};
    group->spacing = 7;
    group->childAlignment = c.alignment;
    group->childControlWidth = group->childControlHeight = c.control;
    group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < c.sizes.size(); ++i) {
      // An inactive child between them takes no place.
      MakeChild(groupRect, "Hidden")->gameObject()->SetActive(false);
      children.push_back(MakeChild(groupRect));
      children.back()->sizeDelta = c.sizes[i];
    }
    player().Step();
    for (size_t i = 0; i < children.size(); ++i)
      ExpectNear(children[i]->screenRect(), c.placed[i],
                 c.name + std::string(" #") + std::to_string(i));
  }
}

}  // namespace
