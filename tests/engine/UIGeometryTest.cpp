// Where UI rectangles land on the screen: canvas scaling, anchors and pivots, and layout groups,
// which follow every change of what they place and settle nested groups in one frame.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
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

// Checks the screen rectangles that UI elements end up with, from a bare canvas up to nested
// layout groups. Each test sets the screen size through MakeCanvas, builds rectangles under the
// canvas and compares their screenRect with a table worked out by hand. Scaling and anchors are
// read straight after they are set, with no frame run, while anything a layout group places needs
// a player().Step() first. Coordinates grow right and up from the bottom-left corner, so the first
// child of a column has the largest y.
class UIGeometryTest : public testing_support::PlayerTest {
 protected:
  RectTransform* MakeCanvas(int width, int height) {
    // The screen size is shared static state. It is set before the canvas exists, so the canvas
    // finds the right size from the start.
    Screen::state().width = width;
    Screen::state().height = height;
    GameObject* go = GameObject::CreateUI("Canvas");
    go->AddComponent<Canvas>();
    return static_cast<RectTransform*>(go->transform());
  }
  // Static so that the lambdas in the case tables, which capture nothing, can call it too.
  static RectTransform* MakeChild(Transform* parent, const std::string& name = "Child") {
    return static_cast<RectTransform*>(GameObject::CreateUI(name, parent)->transform());
  }
};

// The tolerance covers expected values rounded to two decimals, such as 1066.67 for 1066.666. The
// text names the case in a failure.
void ExpectNear(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// The expected sizes fit a default reference of 800 x 600. At 1920 x 1080 the ratios are 2.4 and
// 1.8: Expand takes the smaller, giving 1066.67 x 600, and Shrink the larger, giving 800 x 450.
// The last case has ratios 2 and 0.5, whose geometric mean is 1, so the canvas keeps 1600 x 300; a
// plain average of 1.25 would give 1280 x 240.
TEST_F(UIGeometryTest, ARootCanvasSpansTheScreenInItsScaledUnits) {
  struct Case {
    int width, height;
    Mode mode;
    Match match;
    // Only counts in the MatchWidthOrHeight mode: 0 follows the width ratio, 1 the height ratio,
    // and 0.5 weighs them equally.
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
    // rect() is measured from the pivot, here the centre of the canvas, so it starts at minus half
    // the size.
    ExpectNear(canvas->rect(),
               {-c.canvasSize.x / 2, -c.canvasSize.y / 2, c.canvasSize.x, c.canvasSize.y}, what);
    // The stretched child is as large as the canvas in scaled units; on the screen that has to
    // come back to the full pixel size, whatever the scale.
    ExpectNear(filler->screenRect(), {0, 0, float(c.width), float(c.height)}, what);
    // Removes the canvas and runs a frame, so the next case starts without it.
    Object::Destroy(canvas->gameObject());
    player().Step();
  }
}

// The size is the span between the anchors plus sizeDelta: 1000 x 500 less 20 each way gives 980 x
// 480. The position places the pivot relative to the anchors: for "top right corner" it is at
// (990, 490), and 50 back from there is (940, 440). Scale then grows or shrinks the rectangle
// about that pivot, so 100 x 100 centred at (500, 250) becomes 200 x 200 from (400, 150).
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
    // Earlier rectangles stay on the canvas, which does no harm: there is no layout group, so each
    // one depends only on its parent and itself.
    RectTransform* rt = MakeChild(canvas, c.name);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.size;
    rt->localScale = {c.scale, c.scale, 1};
    // Read without a Step, so the rectangle must follow its fields at once.
    ExpectNear(rt->screenRect(), c.screen, c.name);
    // A child stretched over it covers it exactly, scale included.
    RectTransform* inner = MakeChild(rt);
    inner->Stretch();
    ExpectNear(inner->screenRect(), c.screen, std::string(c.name) + " inner");
  }
}

// Padding of 3 leaves 194 x 94 inside the group. Two children sharing the height get (94 - 7) / 2
// = 43.5 each, the first at y 3 + 43.5 + 7 = 53.5; three in a row get (194 - 14) / 3 = 60. The
// centred row is 50 + 7 + 30 = 87 wide, so it starts at 3 + (194 - 87) / 2 = 56.5.
TEST_F(UIGeometryTest, LayoutGroupsPlaceTheirActiveChildren) {
  struct Case {
    const char* name;
    // control and expand each set both axes: with control the group sizes its children, without it
    // they keep their sizeDelta.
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
    // Pins the group to the canvas origin, so the expected rectangles are offsets within the group
    // as well.
    groupRect->anchorMin = groupRect->anchorMax = groupRect->pivot = {0, 0};
    groupRect->sizeDelta = {200, 100};
    // Both kinds of group are set up through their common base. The cast on one branch gives the
    // conditional a single type, as the two pointer types do not convert to each other.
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
    // Children are placed during a frame, so their rectangles mean nothing before this.
    player().Step();
    for (size_t i = 0; i < children.size(); ++i)
      ExpectNear(children[i]->screenRect(), c.placed[i],
                 c.name + std::string(" #") + std::to_string(i));
  }
}

// In the unchanged scene the content ends at x 200 - 3 = 197, so the second child starts at 167
// and the first at 167 - 7 - 50 = 110. The tops are at 97, giving y 77 and 57. Every other case
// shifts these numbers: a spacing of 20 moves the first child to 167 - 20 - 50 = 97, and a 300
// wide screen moves both right by 100.
TEST_F(UIGeometryTest, LayoutGroupsFollowEveryChangeOfWhatTheyPlace) {
  // A right-aligned row of two children of their own sizes, stretched across a 200 wide canvas.
  struct Scene {
    RectTransform* group;
    HorizontalLayoutGroup* layout;
    RectTransform* first;
    RectTransform* second;
  };
  struct Case {
    const char* change;
    std::function<void(Scene&)> apply;
    // Only active children are listed, so the case that switches one off expects a single
    // rectangle.
    std::vector<Rect> placed;  // the first, the second, then any new child
  };
  // clang-format off
  const Case cases[] = {
      {"nothing", [](Scene&) {}, {{110, 77, 50, 20}, {167, 57, 30, 40}}},
      {"a child's own size", [](Scene& s) { s.first->sizeDelta = {80, 20}; },
       {{80, 77, 80, 20}, {167, 57, 30, 40}}},
      {"the padding", [](Scene& s) { s.layout->padding.right = 10; },
       {{103, 77, 50, 20}, {160, 57, 30, 40}}},
      {"the spacing", [](Scene& s) { s.layout->spacing = 20; },
       {{97, 77, 50, 20}, {167, 57, 30, 40}}},
      {"the alignment", [](Scene& s) { s.layout->childAlignment = TextAnchor::UpperLeft; },
       {{3, 77, 50, 20}, {60, 57, 30, 40}}},
      {"a child switched off", [](Scene& s) { s.second->gameObject()->SetActive(false); },
       {{147, 77, 50, 20}}},
      {"a new child", [](Scene& s) { MakeChild(s.group)->sizeDelta = {10, 10}; },
       {{93, 77, 50, 20}, {150, 57, 30, 40}, {187, 87, 10, 10}}},
      {"the group's height", [](Scene& s) { s.group->sizeDelta.y = 60; },
       {{110, 37, 50, 20}, {167, 17, 30, 40}}},
      {"the screen's width", [](Scene&) { Screen::state().width = 300; },
       {{210, 77, 50, 20}, {267, 57, 30, 40}}},
      {"a child moved by hand", [](Scene& s) { s.first->anchoredPosition = {0, 0}; },
       {{110, 77, 50, 20}, {167, 57, 30, 40}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Called before each scene is built; every pointer in Scene is then filled anew, and none is
    // kept from one case to the next.
    StartPlayer();
    Scene scene;
    scene.group = MakeChild(MakeCanvas(200, 500));
    scene.group->anchorMin = scene.group->pivot = {0, 0};
    // Anchored to both sides with a sizeDelta of 0 across, the group takes its width from the
    // canvas, which is how a change of screen width reaches it.
    scene.group->anchorMax = {1, 0};
    scene.group->sizeDelta = {0, 100};
    scene.layout = scene.group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    scene.layout->padding = {3, 3, 3, 3};
    scene.layout->spacing = 7;
    scene.layout->childAlignment = TextAnchor::UpperRight;
    scene.layout->childControlWidth = scene.layout->childControlHeight = false;
    scene.layout->childForceExpandWidth = scene.layout->childForceExpandHeight = false;
    scene.first = MakeChild(scene.group);
    scene.first->sizeDelta = {50, 20};
    scene.second = MakeChild(scene.group);
    scene.second->sizeDelta = {30, 40};
    // Lets the first layout finish before the change, so the Step after it shows that the group
    // noticed the change and not just that it laid out once. A child moved by hand must be put
    // back.
    player().Step();
    c.apply(scene);
    player().Step();
    std::vector<RectTransform*> placed;
    for (Transform* t : scene.group->children())
      if (t->gameObject()->activeInHierarchy()) placed.push_back(static_cast<RectTransform*>(t));
    // An ASSERT, because the loop below indexes the expected list by the number of children found.
    ASSERT_EQ(placed.size(), c.placed.size());
    for (size_t i = 0; i < placed.size(); ++i)
      ExpectNear(placed[i]->screenRect(), c.placed[i], fmt::format("#{}", i));
  }
}

TEST_F(UIGeometryTest, NestedLayoutGroupsSettleInOneFrame) {
  // A column of two rows, each sharing its width between two children. The column's group is
  // added last, so the rows come first in the order groups were enabled.
  RectTransform* column = MakeChild(MakeCanvas(1000, 500));
  column->anchorMin = column->anchorMax = column->pivot = {0, 0};
  column->sizeDelta = {200, 100};
  // Filled row by row, left to right, in the order of the expected rectangles.
  std::vector<RectTransform*> cells;
  for (int row = 0; row < 2; ++row) {
    RectTransform* line = MakeChild(column);
    line->gameObject()->AddComponent<HorizontalLayoutGroup>();
    for (int i = 0; i < 2; ++i) cells.push_back(MakeChild(line));
  }
  column->gameObject()->AddComponent<VerticalLayoutGroup>();
  struct Case {
    Vector2 columnSize;
    // The column halves its height between the rows and each row halves its width: 200 x 100 gives
    // cells of 100 x 50, and 400 x 200 gives cells of 200 x 100.
    std::vector<Rect> cells;  // upper row first
  };
  const Case cases[] = {
      {{200, 100}, {{0, 50, 100, 50}, {100, 50, 100, 50}, {0, 0, 100, 50}, {100, 0, 100, 50}}},
      {{400, 200},
       {{0, 100, 200, 100}, {200, 100, 200, 100}, {0, 0, 200, 100}, {200, 0, 200, 100}}},
  };
  for (const Case& c : cases) {
    // Only the outermost size changes; the rows and cells have to take theirs from it.
    column->sizeDelta = c.columnSize;
    // One frame has to be enough. If the rows placed their cells before the column had sized the
    // rows, the second case would still show cells of 100 x 50.
    player().Step();
    for (size_t i = 0; i < cells.size(); ++i)
      ExpectNear(cells[i]->screenRect(), c.cells[i], fmt::format("{} #{}", c.columnSize.x, i));
  }
}

}  // namespace
