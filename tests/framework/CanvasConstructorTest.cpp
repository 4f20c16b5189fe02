// Code-built windows: the root fills its parent, texts share the built-in font, toggles show
// their state and report taps, scroll views hold their content at the top.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/ui/CanvasConstructor.h"
#include "tests/support/PlayerTest.h"

using namespace engine;
using Kelvo::CanvasConstructor;

namespace {

// Builds windows and controls in code and checks their layout, look and callbacks. Tests that need
// a screen start from a canvas with an event system, add one control through the static helpers,
// and tap it through the player where input matters. Layout is compared through computed
// rectangles as well as anchors, so a change in how a control is anchored may pass as long as it
// covers the same area.
class CanvasConstructorTest : public testing_support::PlayerTest {
 protected:
  // A screen canvas as the service container makes it, with an event system.
  RectTransform* MakeCanvas() {
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>()->forceModuleActive = true;
    RectTransform* rect = nullptr;
    // The canvas's rectangle comes back through the last argument, which is a reference.
    CanvasConstructor::CreateCanvas("Canvas", RenderMode::ScreenSpaceOverlay, rect);
    return rect;
  }
};

// The cast is unchecked, so the component must sit on a UI object, whose transform is a
// RectTransform.
RectTransform* RectOf(Component* c) { return static_cast<RectTransform*>(c->transform()); }

TEST_F(CanvasConstructorTest, AWindowRootFillsItsParentWhateverItsSize) {
  // The sizes include a very narrow parent and an empty one, so a root with a fixed size or margin
  // would fail.
  const Vector2 parentSizes[] = {{100, 100}, {640, 360}, {1, 2000}, {0, 0}};
  for (Vector2 size : parentSizes) {
    auto* parent = RectOf(GameObject::CreateUI("Parent")->transform());
    parent->sizeDelta = size;
    CanvasConstructor window("Window", parent);
    EXPECT_EQ(window.baseObject->name(), "Window");
    EXPECT_EQ(window.baseTran->rootRect(), parent->rootRect()) << size.x << "x" << size.y;
  }
  // Over a scaled screen canvas it covers the whole screen.
  CanvasConstructor window("Window", MakeCanvas());
  Rect covered = window.baseTran->screenRect();
  // The canvas is scaled to the screen, so the comparison leaves room for float rounding.
  EXPECT_NEAR(covered.x, 0, 0.01f);
  EXPECT_NEAR(covered.y, 0, 0.01f);
  EXPECT_NEAR(covered.width, Screen::width(), 0.01f);
  EXPECT_NEAR(covered.height, Screen::height(), 0.01f);
}

TEST_F(CanvasConstructorTest, TextsShareTheBuiltInFontLoadedOnce) {
  EXPECT_FALSE(CanvasConstructor::defaultFont);  // a fresh process has loaded none
  RectTransform* canvas = MakeCanvas();
  Text* first = CanvasConstructor::AddText(canvas, {0, 0}, {1, 1}, 30);
  // A second overload with other arguments, which must still end up with the same font object.
  Text* second = CanvasConstructor::AddText(canvas, {0, 0, 1, 0}, {0, 10, 0, 20}, 0.5f, 0);
  // Ends the test if there is no font, since the lines below call through it.
  ASSERT_TRUE(first->font);
  EXPECT_EQ(first->font, second->font);
  EXPECT_EQ(first->font, CanvasConstructor::defaultFont);
  EXPECT_EQ(first->font->name(), "Arial.ttf");
  EXPECT_EQ(second->gameObject()->name(), "Text");
  EXPECT_TRUE(second->resizeTextForBestFit);
  EXPECT_EQ(second->color, Color::black());
  EXPECT_EQ(second->alignment, TextAnchor::MiddleCenter);
}

TEST_F(CanvasConstructorTest, AButtonRunsItsActionWhenTapped) {
  int clicks = 0;
  Button* button = CanvasConstructor::AddButton(MakeCanvas(), "Retry", [&] { ++clicks; });
  player().Click(button);
  player().Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->GetComponentInChildren<Text>()->text, "Retry");
}

TEST_F(CanvasConstructorTest, AToggleShowsItsStateAndReportsOnlyChanges) {
  const Color green = Color::FromBytes(150, 220, 160), red = Color::FromBytes(215, 160, 160);
  std::vector<bool> heard;
  // Stays null until the callback runs, which is why it is checked before use further down.
  CanvasConstructor::ChangeToggle* look = nullptr;
  Toggle* toggle = CanvasConstructor::AddToggle(MakeCanvas(), "Sound", true,
                                                [&](CanvasConstructor::ChangeToggle* t, bool on) {
                                                  look = t;
                                                  heard.push_back(on);
                                                });
  // The moving part is found by its child name, so renaming \"Flag\" would break this lookup.
  auto* flag = RectOf(toggle->transform()->Find("Flag"));
  auto* flagImage = flag->GetComponent<Image>();
  EXPECT_TRUE(toggle->isOn());
  // On fills the left half in green; after the tap, off fills the right half in red.
  EXPECT_EQ(flag->anchorMin, Vector2(0, 0));
  EXPECT_EQ(flag->anchorMax, Vector2(0.5f, 1));
  EXPECT_EQ(flagImage->color, green);
  // The starting state is set without a report, so a caller must apply the initial value itself.
  EXPECT_TRUE(heard.empty());

  player().Click(toggle);
  player().Step();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(flag->anchorMin, Vector2(0.5f, 0));
  EXPECT_EQ(flag->anchorMax, Vector2(1, 1));
  EXPECT_EQ(flagImage->color, red);
  EXPECT_EQ(heard, std::vector<bool>{false});
  ASSERT_NE(look, nullptr);
  // The object handed to the callback carries the same image and label that the user sees, so a
  // listener can restyle the control.
  EXPECT_EQ(look->background, flagImage);
  EXPECT_EQ(look->label->text, "Sound");
}

TEST_F(CanvasConstructorTest, AScrollViewHoldsItsContentAtTheTopAndScrollsOnlyUpAndDown) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* view = nullptr;
  // The return value is the content, and the view comes back through the reference.
  RectTransform* content = CanvasConstructor::AddRectView(canvas, 300, view);
  // Resized after the content was made, so the content has to follow the view's width through its
  // anchors.
  view->sizeDelta = {400, 100};
  EXPECT_EQ(content->gameObject()->name(), "Content");
  EXPECT_EQ(content->parent(), view);
  Rect v = view->rootRect(), c = content->rootRect();
  EXPECT_FLOAT_EQ(c.height, 300);
  EXPECT_FLOAT_EQ(c.width, v.width);
  EXPECT_FLOAT_EQ(c.x, v.x);
  // y grows upwards, so equal y + height means equal top edges. Content 300 high in a view 100
  // high would reach 200 below its lower edge.
  EXPECT_FLOAT_EQ(c.y + c.height, v.y + v.height);
  auto* scroll = view->GetComponent<ScrollRect>();
  EXPECT_TRUE(scroll->vertical);
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_EQ(scroll->content, content);
}

}  // namespace
