// Click targets and the button and toggle handler bases, tapped through the event system: the
// interactable test, listener lists, the link button, the pivot moved to the centre, and press
// animations that run while the game is paused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Toggle.h"
#include "framework/widgets/ButtonClickHandler.h"
#include "framework/widgets/OpenURL.h"
#include "framework/widgets/PointerClickBase.h"
#include "framework/widgets/PointerClickHandler.h"
#include "framework/widgets/ToggleButton.h"
#include "platform/UrlLauncher.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::GameObject;
using engine::PointerEventData;
using engine::RectTransform;

namespace {

// Taps real elements through the event system and records what the handler classes receive. The
// small subclasses count clicks, store toggle values or start an animation, and the fixture
// supplies the canvas, the input and elements of known size. Each element is made at the same
// place, so a test that makes several in turn must destroy one before tapping the next.
struct CountingClick : PointerClickBase {
  int clicks = 0;
  void Click(const PointerEventData&) override { ++clicks; }
};

struct CountingButton : ButtonClickHandler {
  int clicks = 0;
  void OnButtonClick() override { ++clicks; }
};

// Keeps every value in order, so a repeated or missing call shows up as well as a wrong one.
struct RecordingToggle : ToggleButton {
  std::vector<bool> values;
  void OnValueChanged(bool val) override { values.push_back(val); }
};

// The object must have an Animator with a \"Press\" state, as the component is used without a null
// check.
void PlayPress(GameObject* control) { control->GetComponent<engine::Animator>()->Play("Press"); }

struct PressingButton : ButtonClickHandler {
  void OnButtonClick() override { PlayPress(gameObject()); }
};

struct PressingToggle : ToggleButton {
  void OnValueChanged(bool) override { PlayPress(gameObject()); }
};

class ClickHandlerTest : public testing_support::PlayerTest {
 protected:
  // A tap needs all of these: the event system and input module to process it, and the canvas with
  // its raycaster to find the element under it.
  ClickHandlerTest() {
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas_ = canvas->transform();
  }

  // A tappable element at (100, 100), 200 by 100, with its pivot at the bottom-left corner.
  GameObject* MakeElement(const std::string& name) {
    GameObject* go = GameObject::CreateUI(name, canvas_);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // With anchors and pivot at the corner, the position is the element's lower-left corner, so
    // its centre is at (200, 150).
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {100, 100};
    rt->sizeDelta = {200, 100};
    // Gives the raycaster a graphic to hit.
    go->AddComponent<engine::Image>();
    return go;
  }

  // Accepts any component of the element, and results are read after the frame has run.
  void ClickAndStep(engine::Component* element) {
    player().Click(element);
    player().Step();
  }

  engine::Transform* canvas_ = nullptr;
};

TEST_F(ClickHandlerTest, ATargetReactsUnlessItsControlIsNotInteractable) {
  struct Case {
    const char* name;
    void (*arrange)(GameObject* go);
    int clicks;
  };
  // The lambdas capture nothing, so they convert to the plain function pointers of the table.
  const Case cases[] = {
      {"no control always reacts", [](GameObject*) {}, 1},
      {"an interactable button", [](GameObject* go) { go->AddComponent<engine::Button>(); }, 1},
      {"a button switched off",
       [](GameObject* go) { go->AddComponent<engine::Button>()->interactable = false; }, 0},
      {"a button in a group switched off",
       [](GameObject* go) {
         go->AddComponent<engine::Button>();
         // The button itself stays interactable here, so the target must also respect the group
         // around it.
         go->AddComponent<engine::CanvasGroup>()->interactable = false;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = MakeElement(c.name);
    c.arrange(go);
    auto* target = go->AddComponent<CountingClick>();
    ClickAndStep(target);
    EXPECT_EQ(target->clicks, c.clicks);
    engine::Object::Destroy(go);
    // Lets the destruction take effect before the next element appears in the same spot.
    player().Step();
  }
}

TEST_F(ClickHandlerTest, ListenersRunOncePerSubscriptionAndAreRemovedOneAtATime) {
  auto* handler = MakeElement("Target")->AddComponent<PointerClickHandler>();
  std::vector<engine::Vector2> seen;
  // Named so that -= can find it again; the same listener is added twice on purpose.
  const PointerClickHandler::ClickCall record = [&](const PointerEventData& data) {
    seen.push_back(data.position);
  };
  EXPECT_EQ(handler->OnClick(record)->OnClick(record), handler);

  ClickAndStep(handler);
  // One tap at the centre runs both subscriptions.
  EXPECT_EQ(seen, (std::vector<engine::Vector2>{{200, 150}, {200, 150}}));
  // Takes away one of the two, so the next tap adds one entry and makes three. After the second
  // removal the count stays at three.
  handler->click -= record;
  ClickAndStep(handler);
  EXPECT_EQ(seen.size(), 3u);
  handler->click -= record;
  ClickAndStep(handler);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ClickHandlerTest, AListenerThatThrowsEndsTheClickAndIsLogged) {
  auto* handler = MakeElement("Target")->AddComponent<PointerClickHandler>();
  std::vector<std::string> calls;
  handler->OnClick([&](const PointerEventData&) { calls.push_back("first"); })
      ->OnClick([](const PointerEventData&) { throw std::runtime_error("broken listener"); })
      ->OnClick([&](const PointerEventData&) { calls.push_back("third"); });
  ClickAndStep(handler);
  // The exception stops the list, so the third listener is skipped, but it does not escape into
  // the frame loop.
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_TRUE(log_.Contains("broken listener"));
}

TEST_F(ClickHandlerTest, TheLinkButtonOpensItsPageThroughTheLinkHandler) {
  GameObject* go = MakeElement("Site");
  go->AddComponent<engine::Button>();
  auto* link = go->AddComponent<OpenURL>();
  link->URL = "https://maker.example/home";
  ClickAndStep(link);
  go->GetComponent<engine::Button>()->interactable = false;
  ClickAndStep(link);
  // Two taps but one opened page, because the second came while the button was switched off.
  EXPECT_EQ(platform::UrlLauncher::opened(), std::vector<std::string>{link->URL});
}

TEST_F(ClickHandlerTest, TheButtonBaseHearsItsButtonWhileTheButtonTakesClicks) {
  GameObject* go = MakeElement("Pause");
  auto* button = go->AddComponent<engine::Button>();
  auto* handler = go->AddComponent<CountingButton>();
  ClickAndStep(handler);
  button->interactable = false;
  ClickAndStep(handler);
  EXPECT_EQ(handler->clicks, 1);

  // A handler removed from a button that stays gets no late call, and the button's others do.
  button->interactable = true;
  int others = 0;
  button->onClick.Subscribe([&] { ++others; });
  // Destroys the component and leaves the object and its button alive. The handler must
  // unsubscribe itself, or the next tap would call into a destroyed object.
  engine::Object::Destroy(handler);
  player().Step();
  ClickAndStep(button);
  EXPECT_EQ(others, 1);
}

TEST_F(ClickHandlerTest, TheToggleBaseHearsEachChangeOfState) {
  GameObject* go = MakeElement("Music");
  auto* toggle = go->AddComponent<engine::Toggle>();
  auto* handler = go->AddComponent<RecordingToggle>();
  ClickAndStep(handler);
  ClickAndStep(handler);
  handler->SetToggle(true);
  handler->SetToggle(true);  // no change, no call
  EXPECT_TRUE(toggle->isOn());
  handler->SetToggle(false);
  // The toggle starts off. Two taps give true and false, then the calls from code give true and
  // false, with nothing for the repeated true.
  EXPECT_EQ(handler->values, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(toggle->isOn());
}

TEST_F(ClickHandlerTest, BothBasesCentreThePivotInPlaceWhenAskedTo) {
  for (bool center : {true, false}) {
    SCOPED_TRACE(center ? "centred" : "left alone");
    std::vector<RectTransform*> rects;
    {
      // The flag is set after AddComponent, so both controls are built in a construction scope and
      // checked once it has closed.
      engine::Player::ConstructionScope scene(player());
      GameObject* button = MakeElement("Button");
      // An uneven scale shows whether the pivot shift allows for it. The button covers 400 x 50,
      // so its position must move by (200, 25), from (100, 100) to (300, 125), to stay in place. A
      // shift by the unscaled half, (100, 50), would move it.
      button->transform()->localScale = {2, 0.5f, 1};
      button->AddComponent<engine::Button>();
      button->AddComponent<CountingButton>()->center_pivot = center;
      GameObject* toggle = MakeElement("Toggle");
      toggle->AddComponent<engine::Toggle>();
      toggle->AddComponent<RecordingToggle>()->center_pivot = center;
      for (GameObject* go : {button, toggle})
        rects.push_back(static_cast<RectTransform*>(go->transform()));
    }
    const engine::Vector2 pivot = center ? engine::Vector2{0.5f, 0.5f} : engine::Vector2{0, 0};
    EXPECT_EQ(rects[0]->pivot, pivot);
    EXPECT_EQ(rects[1]->pivot, pivot);
    EXPECT_EQ(rects[0]->screenRect(), (engine::Rect{100, 100, 400, 50}));
    // The unscaled toggle moves by (100, 50) instead and covers the same area as before.
    EXPECT_EQ(rects[1]->screenRect(), (engine::Rect{100, 100, 200, 100}));
  }
}

TEST_F(ClickHandlerTest, PressAnimationsOfBothHandlersRunWhileTheGameIsPaused) {
  struct Case {
    const char* name;
    void (*arrange)(GameObject* go);
    // Expected progress through the one-second animation after half a second of real time.
    float normalized;
  };
  const Case cases[] = {
      {"a button handler",
       [](GameObject* go) {
         go->AddComponent<engine::Button>();
         go->AddComponent<PressingButton>();
       },
       0.5f},
      {"a toggle handler",
       [](GameObject* go) {
         go->AddComponent<engine::Toggle>();
         go->AddComponent<PressingToggle>();
       },
       0.5f},
      {"a plain button stays on game time",
       [](GameObject* go) {
         // Starts the same animation without a handler, which shows that the handlers are what
         // moves the animator to real time.
         go->AddComponent<engine::Button>()->onClick.Subscribe([go] { PlayPress(go); });
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = MakeElement(c.name);
    // The animator wakes before the handler, as a scene's objects are built.
    auto* animator = go->AddComponent<engine::Animator>();
    animator->AddState("Idle", {});
    animator->AddState("Press", {.length = 1});
    c.arrange(go);
    // Paused before the tap, so the whole animation falls within the pause.
    engine::Time::set_timeScale(0);
    ClickAndStep(animator);
    // Proves that the tap arrived, so a time of 0 in the last case means a frozen animation and
    // not one that failed to start.
    EXPECT_EQ(animator->CurrentState(), "Press");
    player().RunFor(0.5f);
    // The tolerance covers one frame of 1/60 s, about 0.017.
    EXPECT_NEAR(animator->NormalizedTime(), c.normalized, 0.02);
    // The time scale is global, so it is restored before the next case builds its element.
    engine::Time::set_timeScale(1);
    engine::Object::Destroy(go);
    player().Step();
  }
}

}  // namespace
