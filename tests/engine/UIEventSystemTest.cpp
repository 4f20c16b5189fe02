// Pointer input through the event system: which element a tap reaches, and what the controls
// do with it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Sends pointer input through the event system and checks which element receives it and how
// buttons, toggles and input fields respond. The fixture places an event system and its input
// module in the scene; tests then build canvases, feed taps or separate presses and releases to
// player(), and step a frame so that they are handled. Button clicks collect by name in clicks_,
// which is not emptied between taps, so a test compares its whole click history. Positions are
// screen pixels from the bottom left, which equal canvas units because no canvas here has a
// scaler.
class UIEventSystemTest : public testing_support::PlayerTest {
 protected:
  // Runs for each test, as gtest builds a new fixture every time, so the input objects are there
  // before a test adds its first canvas.
  UIEventSystemTest() {
    auto* events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
  }

  // A screen-space canvas at one pixel per unit.
  static RectTransform* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* go = GameObject::CreateUI(name);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    // Without a raycaster the elements of a canvas take no hits, as
    // CanvasWithoutRaycasterTakesNoHits shows.
    go->AddComponent<GraphicRaycaster>();
    return static_cast<RectTransform*>(go->transform());
  }

  // An element placed from the parent's bottom-left corner.
  static GameObject* MakeRect(Transform* parent, const std::string& name, Rect r) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // With both anchors and the pivot at the corner, anchoredPosition is the offset of the
    // rectangle's own bottom-left corner and sizeDelta is its plain size: {120, 120, 100, 100}
    // covers 120 to 220 on both axes.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    return go;
  }

  // The Image is what a raycast can hit and the Button is what handles the click. The listener
  // holds its own copy of the name but only a pointer to the fixture, so clicks must come while
  // the fixture lives.
  Button* MakeButton(Transform* parent, const std::string& name, Rect r) {
    GameObject* go = MakeRect(parent, name, r);
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->onClick.Subscribe([this, name] { clicks_.push_back(name); });
    return button;
  }

  // The Step gives the event system a frame in which to act on the tap before the caller looks at
  // the result.
  void TapAndStep(Vector2 p) {
    player().Tap(p);
    player().Step();
  }

  std::vector<std::string> clicks_;
};

// Two buttons overlap at (150, 150): "below" from (100, 100), "above" from (120, 120).
struct TapCase {
  // Also used as the gtest case name, so it may hold only letters, digits and underscores and must
  // be unique.
  const char* name;
  // Rearranges the two buttons after they are built.
  void (*arrange)(Button* below, Button* above);
  const char* expected;  // "" for no click
};
// Called by gtest to print the parameter, and found by argument lookup, so it must stay in the
// namespace of TapCase. It prints the name in place of the raw bytes of the struct.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// Adds the test parameter to the fixture. The using declaration makes the protected static
// MakeCanvas public, because the lambdas in the case table are outside the class.
class UITapOrderTest : public UIEventSystemTest, public testing::WithParamInterface<TapCase> {
 public:
  using UIEventSystemTest::MakeCanvas;
};

TEST_P(UITapOrderTest, TapReachesTheTopMostElementOnly) {
  const TapCase& c = GetParam();
  RectTransform* canvas = MakeCanvas("Canvas");
  Button* below = MakeButton(canvas, "below", {100, 100, 100, 100});
  Button* above = MakeButton(canvas, "above", {120, 120, 100, 100});
  c.arrange(below, above);
  // One frame between rearranging and tapping, so that new parents, groups and canvases are in
  // place.
  player().Step();

  TapAndStep({150, 150});
  std::vector<std::string> expected;
  // An empty name leaves the list empty. Comparing whole lists also catches a tap that clicks both
  // buttons or one button twice.
  if (*c.expected) expected.push_back(c.expected);
  EXPECT_EQ(clicks_, expected);
}

// An unchecked cast, valid only for objects made with CreateUI. It accepts a transform as well as
// a control, since transform() can be called on either.
RectTransform* RectOf(Component* c) { return static_cast<RectTransform*>(c->transform()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, UITapOrderTest,
    testing::Values(
        TapCase{"LaterSiblingIsOnTop", [](Button*, Button*) {}, "above"},
        TapCase{"EarlierSiblingMovedLastIsOnTop",
                [](Button* below, Button*) { below->transform()->SetAsLastSibling(); }, "below"},
        TapCase{"HigherSortingCanvasWinsOverALaterOne",
                [](Button* below, Button* above) {
                  // "High" is created before "Low", so creation order alone would favour the other
                  // button; only the sorting order of 5 against 1 puts this one on top.
                  above->transform()->SetParent(UITapOrderTest::MakeCanvas("High", 5), false);
                  below->transform()->SetParent(UITapOrderTest::MakeCanvas("Low", 1), false);
                },
                "above"},
        TapCase{"LaterCanvasOfEqualOrderIsOnTop",
                [](Button* below, Button* above) {
                  // Both canvases have order 0, so the one created second wins, and it holds the
                  // button that was built first.
                  above->transform()->SetParent(UITapOrderTest::MakeCanvas("First"), false);
                  below->transform()->SetParent(UITapOrderTest::MakeCanvas("Second"), false);
                },
                "below"},
        TapCase{"GroupThatDoesNotBlockLetsTheTapThrough",
                [](Button*, Button* above) {
                  above->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                },
                "below"},
        TapCase{"InnerGroupIgnoringItsParentsBlocksAgain",
                [](Button*, Button* above) {
                  // Slips a non-blocking group between the canvas and the button; as a new last
                  // sibling, it is drawn over "below".
                  GameObject* outer = GameObject::CreateUI("Outer", above->transform()->parent());
                  // Filling the canvas keeps the origin the same, so the button stays at (120,
                  // 120) when it moves under it.
                  RectOf(outer->transform())->Stretch();
                  outer->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                  above->transform()->SetParent(outer->transform(), false);
                  // Cuts the button off from the outer group, so blocking is decided by its own
                  // group, which leaves blocksRaycasts at its default.
                  above->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                },
                "above"},
        TapCase{"NonInteractableButtonSwallowsTheTap",
                [](Button*, Button* above) { above->interactable = false; }, ""},
        TapCase{"NonInteractableGroupSwallowsTheTap",
                [](Button*, Button* above) {
                  above->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
                },
                ""},
        TapCase{"LabelOverTheButtonPassesTheClickUp",
                [](Button*, Button* above) {
                  GameObject* label = GameObject::CreateUI("Label", above->transform());
                  // Covering the whole button makes the label the first thing hit, so the click
                  // has to travel from it up to the parent.
                  RectOf(label->transform())->Stretch();
                  label->AddComponent<Text>()->text = "Play";
                },
                "above"},
        TapCase{"ElementThatIsNoRaycastTargetIsSkipped",
                [](Button*, Button* above) { above->GetComponent<Image>()->raycastTarget = false; },
                "below"},
        TapCase{"CanvasWithoutRaycasterTakesNoHits",
                [](Button*, Button* above) {
                  GameObject* bare = GameObject::CreateUI("Bare");
                  // Order 9 would put this canvas over the other one if it took hits at all.
                  bare->AddComponent<Canvas>()->sortingOrder = 9;
                  above->transform()->SetParent(bare->transform(), false);
                },
                "below"}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// Writes each pointer event as text, so a test can compare kind, position and order in one list.
// Down reports where the press began and up where the pointer is now, which differ after a drag.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  std::vector<std::string> events;
  void OnPointerDown(const PointerEventData& e) override {
    events.push_back("down " + std::to_string(int(e.pressPosition.x)));
  }
  void OnPointerUp(const PointerEventData& e) override {
    events.push_back("up " + std::to_string(int(e.position.x)));
  }
  void OnPointerClick(const PointerEventData& e) override {
    // pointerPress is the object that took the press and may be null, hence the fallback.
    events.push_back(std::string("click ") + (e.pointerPress ? e.pointerPress->name() : "none"));
  }
};

// The second case releases at x 300, off the panel: the up event still goes to the object that
// took the press, but there is no click. In the third the press lands on nothing, so the release
// over the panel sends it nothing either.
TEST_F(UIEventSystemTest, PressGoesUpToTheHandlerAndAClickNeedsTheReleaseOverIt) {
  struct Case {
    Vector2 down, up;
    std::vector<std::string> expected;
  };
  // The panel spans x 0..100; its child image, the only hit target, is all of it.
  const Case cases[] = {
      {{50, 50}, {60, 50}, {"down 50", "up 60", "click Panel"}},
      {{50, 50}, {300, 50}, {"down 50", "up 300"}},
      {{300, 50}, {50, 50}, {}},
  };
  RectTransform* canvas = MakeCanvas("Canvas");
  GameObject* panel = MakeRect(canvas, "Panel", {0, 0, 100, 100});
  auto* recorder = panel->AddComponent<Recorder>();
  // The panel has no graphic of its own; its handlers are reached only because events go up from
  // this image.
  MakeRect(panel->transform(), "Face", {0, 0, 100, 100})->AddComponent<Image>();
  for (const Case& c : cases) {
    // The recorder is shared by all cases, so events of the last one must go first.
    recorder->events.clear();
    player().PointerDown(c.down);
    // A frame between press and release, so that they are handled as two separate events.
    player().Step();
    player().PointerUp(c.up);
    player().Step();
    EXPECT_EQ(recorder->events, c.expected) << c.down.x << " to " << c.up.x;
  }
}

TEST_F(UIEventSystemTest, TapObjectAndClickFindElementsWhereTheLayoutPutThem) {
  RectTransform* canvas = MakeCanvas("Canvas");
  GameObject* column = MakeRect(canvas, "Column", {0, 0, 200, 400});
  // With its default settings the group overrides the 10 x 10 sizes below: two children share the
  // 400 height, 200 each, and take the full 200 width. "Second" is the lower, at {0, 0, 200, 200}.
  column->AddComponent<VerticalLayoutGroup>();
  MakeButton(column->transform(), "First", {0, 0, 10, 10});
  Button* second = MakeButton(column->transform(), "Second", {0, 0, 10, 10});

  // No frame has run since the build: the taps must still land on the arranged buttons.
  ASSERT_TRUE(player().TapObject("First"));
  player().Step();
  player().Click(second);
  player().Step();
  EXPECT_EQ(clicks_, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(RectOf(second)->screenRect(), (Rect{0, 0, 200, 200}));
}

TEST_F(UIEventSystemTest, AButtonTintsItsTargetGraphicByState) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Button* button = MakeButton(canvas, "Play", {0, 0, 100, 100});
  auto* face = button->GetComponent<Image>();
  button->targetGraphic = face;
  player().Step();
  EXPECT_EQ(face->rendererColor, button->colors.normalColor);

  player().PointerDown({50, 50});
  player().Step();
  EXPECT_EQ(face->rendererColor, button->colors.pressedColor);
  player().PointerUp({50, 50});
  player().Step();
  // The pointer is still over the button after the release, yet the expected colour is the normal
  // one.
  EXPECT_EQ(face->rendererColor, button->colors.normalColor);

  // The group sits on the canvas, not the button, so this also checks that the disabled state
  // comes down from an ancestor.
  canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  player().Step();
  EXPECT_EQ(face->rendererColor, button->colors.disabledColor);
}

TEST_F(UIEventSystemTest, TogglesOfAGroupAreOnOneAtATime) {
  struct Case {
    bool allowSwitchOff;
    std::vector<int> taps;
    std::vector<bool> expected;
  };
  const Case cases[] = {
      {false, {}, {true, false, false}},  // the group starts with its first toggle on
      {false, {1}, {false, true, false}},
      {false, {1, 1}, {false, true, false}},  // the last one on stays on
      {true, {2, 2}, {false, false, false}},
      {true, {0, 2}, {false, false, true}},
  };
  for (const Case& c : cases) {
    RectTransform* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    // Set before the toggles join the group, so the rule already holds when they do.
    group->allowSwitchOff = c.allowSwitchOff;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
      GameObject* go = MakeRect(canvas, "Toggle", {i * 100.0f, 0, 100, 100});
      go->AddComponent<Image>();
      auto* toggle = go->AddComponent<Toggle>();
      toggle->set_group(group);
      toggles.push_back(toggle);
    }
    player().Step();
    // Toggle i covers x from 100 * i to 100 * i + 100, so toggle 2 is tapped at its centre, 250.
    for (int tap : c.taps) TapAndStep({tap * 100.0f + 50, 50});
    std::vector<bool> states;
    for (Toggle* t : toggles) states.push_back(t->isOn());
    EXPECT_EQ(states, c.expected) << "allowSwitchOff " << c.allowSwitchOff << ", taps "
                                  << c.taps.size();
    // Otherwise this canvas would still be there to take the taps meant for the next one, which
    // lies in the same place.
    Object::Destroy(canvas->gameObject());
    player().Step();
  }
}

TEST_F(UIEventSystemTest, AToggleShowsItsMarkWhileOn) {
  RectTransform* canvas = MakeCanvas("Canvas");
  GameObject* go = MakeRect(canvas, "Toggle", {0, 0, 100, 100});
  go->AddComponent<Image>();
  auto* toggle = go->AddComponent<Toggle>();
  auto* mark = MakeRect(go->transform(), "Mark", {0, 0, 10, 10})->AddComponent<Image>();
  toggle->graphic = mark;
  std::vector<bool> heard;
  toggle->onValueChanged.Subscribe([&](bool on) { heard.push_back(on); });

  // The mark has to show at once, with no frame in between, and the listener must not hear of it:
  // the list at the end holds only the change made by the tap.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(mark->rendererColor.a, 1);
  // The mark covers only the first 10 pixels, so this tap lands on the toggle's own image.
  TapAndStep({50, 50});
  EXPECT_EQ(mark->rendererColor.a, 0);
  EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(UIEventSystemTest, AnInputFieldEditsFromAPressUntilAPressElsewhere) {
  RectTransform* canvas = MakeCanvas("Canvas");
  GameObject* go = MakeRect(canvas, "Field", {0, 0, 200, 50});
  go->AddComponent<Image>();
  auto* field = go->AddComponent<InputField>();
  field->textComponent = MakeRect(go->transform(), "Text", {0, 0, 200, 50})->AddComponent<Text>();
  // Counted in characters, not bytes: "Héllo" is five characters but six bytes, as é takes two in
  // UTF-8.
  field->characterLimit = 5;
  std::vector<std::string> changed, ended;
  field->onValueChanged.Subscribe([&](std::string t) { changed.push_back(t); });
  field->onEndEdit.Subscribe([&](std::string t) { ended.push_back(t); });

  TapAndStep({100, 25});
  EXPECT_TRUE(field->isFocused());
  field->set_text("H\xC3\xA9llo world");  // the limit counts characters: "Héllo"
  field->set_text("H\xC3\xA9llo!");       // cut to the same text: no change
  TapAndStep({100, 25});                  // a press on the field itself goes on editing
  EXPECT_TRUE(ended.empty());
  // Outside the 200 x 50 field, where no element lies: a press on empty space ends the edit as
  // well.
  TapAndStep({500, 500});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(changed, std::vector<std::string>{"H\xC3\xA9llo"});
  EXPECT_EQ(field->textComponent->text, "H\xC3\xA9llo");
  // One entry although the field was pressed twice, so onEndEdit fires when focus is lost and not
  // on each press.
  EXPECT_EQ(ended, std::vector<std::string>{"H\xC3\xA9llo"});
}

}  // namespace
