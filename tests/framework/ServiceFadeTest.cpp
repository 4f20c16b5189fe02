// The fade screen with and without its template: when receivers hear "dark" and "visible"
// against the callback, dropped completions of replaced fades, real-time fades, the cover's
// colour and its place on the service canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkTemplates.h"
#include "framework/fade/IFadeCallbackReceiver.h"
#include "framework/fade/ServiceFade.h"
#include "framework/fade/ServiceMessage.h"
#include "framework/services/Listener.h"
#include "framework/services/ServiceContainer.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::Color;
using Events = std::vector<std::string>;

namespace {

// Drives the fade service with and without its cover template and compares the exact order of what
// was heard. One events list takes both the recorder's "dark" and "visible" and the names pushed
// by completion callbacks, so a single comparison checks notifications against completions. The
// fixture registers the templates before stepping its first frame; the derived fixture leaves them
// out, which sends the same calls down the path that has no cover object. Fades of zero length
// finish inside the call, while longer ones need the player's clock to be advanced.
constexpr Color kRed{1, 0, 0, 1};

// Listed as a receiver from construction to destruction. It keeps only a reference to the list,
// which therefore has to outlive it.
class Recorder : public IFadeCallbackReceiver {
 public:
  explicit Recorder(Events& events) : events(events) { ServiceFade::AddReceiver(this); }
  ~Recorder() override { ServiceFade::RemoveReceiver(this); }
  void OnScreenBeganToGetDark() override { events.push_back("dark"); }
  void OnScreenBecameFullyVisible() override { events.push_back("visible"); }

 private:
  Events& events;
};

class ServiceFadeTest : public testing_support::PlayerTest {
 protected:
  explicit ServiceFadeTest(bool withTemplate = true) {
    if (withTemplate) RegisterFrameworkTemplates();
    player().Step();
  }
  // The name is copied into the listener, but the list is reached through the fixture, so the
  // listener must not run after the test has ended.
  Listener<> Record(const std::string& name) {
    return [this, name] { events.push_back(name); };
  }
  bool Heard(const std::string& name) const {
    return std::find(events.begin(), events.end(), name) != events.end();
  }
  // Covers the screen at once and forgets what that told.
  void Cover() {
    // A zero duration completes the fade before the next line, so the "dark" it told is already in
    // the list when that is cleared.
    ServiceFade::FadeScreen(1, 0, {});
    events.clear();
  }
  // The agent is null until a cover has been made, so this and the two readers below need an
  // earlier call that makes one, such as FadeScreen or SetAlpha with the template registered.
  engine::GameObject* cover() const { return ServiceFade::agent()->gameObject(); }
  float alpha() const { return cover()->GetComponent<engine::CanvasGroup>()->alpha; }
  Color color() const { return cover()->GetComponent<engine::Image>()->color; }

  // Declared before the recorder, because members are built in this order and destroyed in
  // reverse; the recorder's reference stays valid throughout.
  Events events;
  Recorder recorder{events};
};

class ServiceFadeWithoutTemplateTest : public ServiceFadeTest {
 protected:
  ServiceFadeWithoutTemplateTest() : ServiceFadeTest(false) {}
};

TEST_F(ServiceFadeTest, AnInstantFullFadeCoversBeforeTheCallReturns) {
  const engine::Coroutine result = ServiceFade::FadeScreen(1, 0, Record("callback"));
  EXPECT_EQ(events, (Events{"dark", "callback"}));
  // An empty coroutine means that nothing is left to wait for.
  EXPECT_FALSE(result);
  EXPECT_TRUE(cover()->activeSelf());
  EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(ServiceFadeTest, TheCoverStartsHiddenAsTheFirstChildBeneathTheMessage) {
  // Stopping with no fade running must not make the cover as a side effect.
  ServiceFade::StopAction();
  EXPECT_EQ(ServiceFade::agent(), nullptr);
  // The message is made first on purpose: the cover must still end up at index 0, drawn beneath
  // it, rather than in order of creation.
  ServiceMessage::Show("hello", 0);
  ServiceFade::ShowLoadingUI();
  engine::Transform* canvas = ServiceContainer::gameObject()->transform()->Find("ServiceCanvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetChild(0)->gameObject(), cover());
  EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1)->gameObject(),
            ServiceMessage::agent()->gameObject());
  EXPECT_FALSE(cover()->activeSelf());
}

TEST_F(ServiceFadeTest, ANewFadeDropsTheCompletionAndNotificationOfTheOneItReplaces) {
  Cover();
  ServiceFade::FadeScreen(0, 0.5f, Record("a"));
  player().Step();
  ServiceFade::FadeScreen(1, 0.5f, Record("b"));
  // "dark" comes from the second fade, told as it starts. The first never reaches its end, so
  // neither "a" nor "visible" is heard.
  EXPECT_EQ(events, Events{"dark"});
  // Brackets the end of the 0.5 s fade: not yet at 0.45 s, but heard by about 0.55 s. The further
  // second below gives a dropped completion time to show up wrongly.
  player().RunFor(0.45f);
  EXPECT_FALSE(Heard("b"));
  EXPECT_TRUE(player().RunUntil([&] { return Heard("b"); }, 0.1f));
  player().RunFor(1);
  EXPECT_EQ(events, (Events{"dark", "b"}));
  EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(ServiceFadeTest, StopActionAndSetAlphaDropTheRunningFadeAndTellNobody) {
  ServiceFade::FadeScreen(1, 0.5f, Record("a"));
  player().Step();
  ServiceFade::StopAction();
  ServiceFade::FadeScreen(1, 0.5f, Record("b"));
  player().Step();
  ServiceFade::SetAlpha(0.4f);
  player().RunFor(1);
  // One "dark" for the start of each fade and no callback from either; SetAlpha itself adds
  // nothing.
  EXPECT_EQ(events, (Events{"dark", "dark"}));
  EXPECT_EQ(alpha(), 0.4f);
  EXPECT_TRUE(cover()->activeSelf());
}

TEST_F(ServiceFadeTest, AFadeToClearCallsBackBeforeTellingTheScreenIsVisible) {
  Cover();
  ServiceFade::FadeScreen(0, 0.5f, Record("callback"));
  // Waits for both events before their order is compared, with 0.1 s to spare over the fade's
  // length.
  EXPECT_TRUE(player().RunUntil([&] { return events.size() == 2; }, 0.6f));
  EXPECT_EQ(events, (Events{"callback", "visible"}));
  EXPECT_FALSE(cover()->activeSelf());
}

TEST_F(ServiceFadeWithoutTemplateTest, AFadeToClearTellsTheScreenIsVisibleBeforeCallingBack) {
  ServiceFade::FadeScreen(0, 0.5f, Record("callback"));
  // No frame has been stepped since the call, so the half second asked for plays no part without a
  // cover.
  EXPECT_EQ(events, (Events{"visible", "callback"}));
}

// One target opacity with the events expected on each of the two paths.
struct Threshold {
  float target;
  Events withTemplate, withoutTemplate;
};
// The 0.95 row tells the two limits apart: it is above 0.9, so the cover path tells "dark", but
// not above 0.99, so the path without a cover only calls back. At 0.05 both tell "visible", in
// opposite order.
const std::vector<Threshold> kThresholds = {
    {1, {"dark", "callback"}, {"dark", "callback"}},
    {0.995f, {"dark", "callback"}, {"dark", "callback"}},
    {0.95f, {"dark", "callback"}, {"callback"}},
    {0.5f, {"callback"}, {"callback"}},
    {0.05f, {"callback", "visible"}, {"visible", "callback"}},
};

TEST_F(ServiceFadeTest, NotifiesDarkAbove0_9AndVisibleBelow0_1) {
  for (const Threshold& t : kThresholds) {
    SCOPED_TRACE(t.target);
    // Each row starts from a clear, hidden cover, and the "visible" this causes is forgotten
    // before the measured fade.
    ServiceFade::FadeScreen(0, 0, {});
    events.clear();
    ServiceFade::FadeScreen(t.target, 0.2f, Record("callback"));
    player().RunFor(0.3f);
    EXPECT_EQ(events, t.withTemplate);
    // The opacity reaches its target even on the rows where the cover object stays inactive.
    EXPECT_FLOAT_EQ(alpha(), t.target);
    // Only a fade above 0.99 shows the hidden cover.
    EXPECT_EQ(cover()->activeSelf(), t.target > 0.99f);
  }
}

TEST_F(ServiceFadeWithoutTemplateTest, NotifiesDarkAbove0_99AndVisibleBelow0_1AndCallsBackAtOnce) {
  for (const Threshold& t : kThresholds) {
    SCOPED_TRACE(t.target);
    events.clear();
    EXPECT_FALSE(ServiceFade::FadeScreen(t.target, 0.2f, Record("callback")));
    EXPECT_EQ(events, t.withoutTemplate);
  }
  EXPECT_EQ(ServiceFade::agent(), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "Kelvo.ServiceFade: Prefab not found to path FadeScreen"));
}

TEST_F(ServiceFadeWithoutTemplateTest, TheCoverOperationsDoNothing) {
  ServiceFade::SetAlpha(1);
  ServiceFade::ShowLoadingUI();
  ServiceFade::HideLoadingUI();
  ServiceFade::StopAction();
  EXPECT_EQ(ServiceFade::agent(), nullptr);
  EXPECT_TRUE(events.empty());
}

TEST_F(ServiceFadeTest, AFadeWhileTheGameIsPausedTakesItsDurationInRealTime) {
  // At scale zero game time stands still, so a fade measured in it would never end.
  engine::Time::set_timeScale(0);
  ServiceFade::FadeScreen(1, 0.5f, Record("callback"));
  player().RunFor(0.45f);
  EXPECT_FALSE(Heard("callback"));
  EXPECT_TRUE(player().RunUntil([&] { return Heard("callback"); }, 0.1f));
  EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(ServiceFadeTest, AFadeToTheCurrentOpacityCompletesWithinTheCall) {
  Cover();
  // The cover is already opaque, so the 0.5 s is skipped; "dark" is still told, as the target is
  // above the limit.
  EXPECT_FALSE(ServiceFade::FadeScreen(1, 0.5f, Record("callback")).IsRunning());
  EXPECT_EQ(events, (Events{"dark", "callback"}));
}

TEST_F(ServiceFadeTest, AFadeStartedFromACompletionWithinTheCallKeepsRunningAndCanBeStopped) {
  Cover();
  // The cover is already at 1, so the outer fade completes inside its own call and the inner one
  // starts before that call returns. The outer call must not then overwrite the record of the
  // running fade, or StopAction would miss it and "inner" would be heard half a second later.
  ServiceFade::FadeScreen(1, 0.5f, [this] { ServiceFade::FadeScreen(0, 0.5f, Record("inner")); });
  ServiceFade::StopAction();
  player().RunFor(1);
  EXPECT_FALSE(Heard("inner"));
}

TEST_F(ServiceFadeTest, TransparentBlackStandsForTheTemplateColour) {
  // Makes the cover without giving it a colour, so that the template's own can be read first.
  ServiceFade::SetAlpha(0);
  const Color templateColor = color();
  ServiceFade::FadeScreen(1, 0, {}, kRed);
  EXPECT_EQ(color(), kRed);
  ServiceFade::SetAlpha(0.5f);
  EXPECT_EQ(color(), kRed);
  ServiceFade::FadeScreen(1, 0, {}, Color::clear());
  EXPECT_EQ(color(), templateColor);
  // Were the template red itself, the comparisons above would prove nothing.
  EXPECT_NE(templateColor, kRed);
}

TEST_F(ServiceFadeTest, SceneTransitionOpensAndCloses) {
  ServiceFade::SceneTransition(false, Record("closed"), 0);
  EXPECT_EQ(alpha(), 1.0f);
  ServiceFade::SceneTransition(true, Record("opened"), 0);
  // Closing tells "dark" before its callback; opening calls back before telling "visible", as
  // plain fades with a cover do.
  EXPECT_EQ(events, (Events{"dark", "closed", "opened", "visible"}));
  EXPECT_FALSE(cover()->activeSelf());
}

}  // namespace
