// A scroll view: the normalized position moves the content, and its mask clips pointer hits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Builds a canvas with one masked scroll view, moves its content through the vertical normalized
// position, and uses simulated clicks to learn what the pointer can reach. The same button is
// clicked twice, first while it lies outside the view and then after scrolling has brought it
// inside, so the click count shows the mask at work. The rectangles checked along the way have y
// growing upwards from the canvas's bottom-left corner.
class UIScrollRectTest : public testing_support::PlayerTest {};

// The cast relies on CreateUI giving the object a RectTransform. Where the two anchors coincide on
// an axis, size is the extent itself; where they are spread, it is added to the parent's extent,
// so 0 means as wide as the parent.
RectTransform* Make(const std::string& name, Transform* parent, Vector2 anchorMin,
                    Vector2 anchorMax, Vector2 pivot, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateUI(name, parent)->transform());
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->sizeDelta = size;
  return rt;
}

TEST_F(UIScrollRectTest, ScrollingBringsMaskedContentIntoReach) {
  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<EventSystem>();
  events->AddComponent<StandaloneInputModule>();
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<GraphicRaycaster>();

  // A 200 x 100 view at the canvas's bottom-left corner over content 300 high at its top.
  RectTransform* view = Make("View", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {200, 100});
  view->gameObject()->AddComponent<Image>();
  view->gameObject()->AddComponent<Mask>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  // Stretched across the view's top edge: 200 + 0 wide, and hanging 300 down from y 100, so it
  // spans y -200..100 before any scrolling.
  RectTransform* content = Make("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 300});
  scroll->content = content;
  scroll->viewport = view;
  RectTransform* bottom = Make("Bottom", content, {0, 0}, {1, 0}, {0.5f, 0}, {0, 50});
  bottom->gameObject()->AddComponent<Image>();
  int clicks = 0;
  bottom->gameObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });

  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
  // The bottom item lies below the view, at y -200..-150; a tap there is clipped.
  EXPECT_EQ(bottom->screenRect(), (Rect{0, -200, 200, 50}));
  player().Click(bottom);
  player().Step();
  // Read after a whole frame has run, so a click that got past the mask would have been counted by
  // now.
  EXPECT_EQ(clicks, 0);

  // Content is 300 high in a view of 100, so the full travel is 200. Position 0 lifts it by all of
  // that, from y -200 to 0, which puts the button at y 0..50, inside the mask.
  scroll->set_verticalNormalizedPosition(0);
  EXPECT_EQ(content->rootRect(), (Rect{0, 0, 200, 300}));
  player().Click(bottom);
  player().Step();
  EXPECT_EQ(clicks, 1);

  // Half of the 200 travel: y runs from -200 at position 1 to 0 at position 0, so 0.5 gives -100.
  scroll->set_verticalNormalizedPosition(0.5f);
  EXPECT_EQ(content->rootRect(), (Rect{0, -100, 200, 300}));
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.5f);
}

}  // namespace
