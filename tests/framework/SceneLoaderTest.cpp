// The ordinary scene switch frame by frame: cover, obscured event, offers, load, activation,
// uncover; its progress values, the refusals, durations, type None and targets that cannot load.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkTemplates.h"
#include "framework/ads/AdsInterop.h"
#include "framework/fade/IFadeCallbackReceiver.h"
#include "framework/fade/ServiceFade.h"
#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SimulationTransitionHandler.h"
#include "framework/scenes/TransitionHandlerMain.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::SceneManagement;
using engine::LogLevel;
using Events = std::vector<std::pair<long, std::string>>;

namespace {

const std::string kBusy =
    "SceneLoader: There is still a transition to the scene, so the next transition is impossible!";
const std::string kNull = "SceneLoader: Switch to Null scene is impossible!";

// Everything a switch tells, each with the frame it happened in.
class Timeline : public IFadeCallbackReceiver {
 public:
  // The service is handed the raw address and the destructor takes it back, so a Timeline must
  // stay where it was built. The fixture's optional allows for that by constructing it in place
  // with emplace.
  Timeline() { ServiceFade::AddReceiver(this); }
  ~Timeline() override { ServiceFade::RemoveReceiver(this); }
  void Add(const std::string& what) { events.emplace_back(engine::Time::frameCount(), what); }
  void OnScreenBeganToGetDark() override { Add("dark"); }
  void OnScreenBecameFullyVisible() override { Add("visible"); }

  Events events;
};

// An offer that records when it is asked and answers as told.
class RecordingOffer : public ISceneOffer {
 public:
  RecordingOffer(Timeline& timeline, OfferReply reply) : timeline(timeline), reply(reply) {}
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() override { return 0; }
  OfferReply TryShow(const std::string& current, const std::string& target) override {
    timeline.Add("offer " + current + ">" + target);
    return reply;
  }
  std::set<std::string> ScenesList() override { return {}; }
  std::optional<std::string> OfferScene() override { return std::nullopt; }

 private:
  Timeline& timeline;
  OfferReply reply;
};

// Drives the loader through a real player one frame at a time. A typical test calls Boot, notes
// the frame of its request, calls RunSwitch and compares Since(request) or progress with what it
// expects. Entries come from callbacks that fire inside a frame and from state changes that
// RunSwitch notices after it.
class SceneLoaderTest : public testing_support::PlayerTest {
 protected:
  // Boots into "Start" with the cover's template and steps the first frame.
  void Boot(engine::PlayerConfig config = {}, bool async = true) {
    // Some tests call Boot once per case, so the new player has to come before the subscriptions
    // below. A progress handler left over from an earlier case would enter its values twice and
    // break the exact lists.
    StartPlayer(config);
    RegisterFrameworkTemplates();
    for (const char* name : {"Start", "Menu", "Game"})
      engine::SceneCatalog::Register(name, [](engine::Scene&) {});
    KelvoSettings::settings().async_load = async;
    KelvoSettings::settings().first_scene_name = "Menu";
    timeline.emplace();
    SceneLoaderBase::OnScreenObscured += [this] { timeline->Add("obscured"); };
    SceneLoaderBase::OnLoadProgressChange += [this](float p) {
      progress.push_back(p);
      timeline->Add(fmt::format("progress {:.2f}", p));
    };
    engine::SceneManager::activeSceneChanged().Subscribe(
        [this](engine::Scene*, engine::Scene* next) { timeline->Add("active " + next->name()); });
    player().Boot();
    player().Step();
  }

  // Steps until the switch is over and the screen clear, noting the changes of the loader's
  // state, the cover and its widgets as they are seen after each frame.
  void RunSwitch(float timeout = 5) {
    // The state before the first step is the baseline, so only changes are written. A switch
    // without a cover therefore yields no "covered" or "widgets" entries.
    bool loading = SceneLoaderBase::IsLoadingLevel(), covered = Covered(), widgets = WidgetsShown();
    const auto note = [this](const char* what, bool now, bool& was) {
      if (now != was) timeline->Add(std::string(what) + (now ? " on" : " off"));
      was = now;
    };
    // Running out of time ends the loop without a failure of its own; the caller's expectations
    // have to catch a switch that hangs. Unscaled time keeps the limit independent of the time
    // scale.
    const double end = engine::Time::unscaledTime() + timeout;
    do {
      // The notes follow the step, so in a shared frame they land after the callbacks. Frame 34 of
      // the ordinary switch reads "progress 1.00", then "loading off", "covered off" and "widgets
      // off".
      player().Step();
      note("loading", SceneLoaderBase::IsLoadingLevel(), loading);
      note("covered", Covered(), covered);
      note("widgets", WidgetsShown(), widgets);
    } while ((loading || CoverShown()) && engine::Time::unscaledTime() < end);
  }

  engine::GameObject* cover() const {
    return ServiceFade::agent() ? ServiceFade::agent()->gameObject() : nullptr;
  }
  float Alpha() const { return cover() ? cover()->GetComponent<engine::CanvasGroup>()->alpha : 0; }
  // Only a finished fade counts. The first frame of uncovering already brings alpha below 1, which
  // is why "covered off" shares frame 34 with "loading off" in the ordinary switch.
  bool Covered() const { return Alpha() == 1; }
  // Hidden again once the uncover has finished.
  bool CoverShown() const { return cover() && cover()->activeSelf(); }
  // Relies on the cover's template keeping the loading widgets under its first child; reordering
  // the children would make this watch the wrong object.
  bool WidgetsShown() const {
    return cover() && cover()->transform()->GetChild(0)->gameObject()->activeSelf();
  }
  std::string Active() const { return engine::SceneManager::GetActiveScene()->name(); }
  // The events from the frame of the request on, counted from it.
  Events Since(long request) const {
    // A request made in frame 2 and an event in frame 33 give 31. Entries from the request's own
    // frame are kept and get 0.
    Events relative;
    for (const auto& [frame, what] : timeline->events)
      if (frame >= request) relative.emplace_back(frame - request, what);
    return relative;
  }

  std::optional<Timeline> timeline;
  // Boot does not clear this, so tests that compare it over several cases clear it themselves.
  std::vector<float> progress;
};

TEST_F(SceneLoaderTest, AnOrdinarySwitchRunsFrameByFrame) {
  Boot();
  SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>(*timeline, OfferReply::Skipped));
  const long request = engine::Time::frameCount();
  const double requestTime = engine::Time::realtimeAsDouble();
  SceneLoaderBase::SwitchToScene("Menu");
  RunSwitch();
  // The cover darkens from the next frame for 0.5 s of real time (30 frames of 1/60 s); the
  // obscured event, the offers and the load step come on the frame that finds it complete; the
  // load takes three frames and activates at the end of the third; the first check that finds
  // the target active starts the uncover and ends the switch; the screen is clear 0.5 s later.
  EXPECT_EQ(Since(request), (Events{{1, "dark"},
                                    {30, "covered on"},
                                    {31, "obscured"},
                                    {31, "offer Start>Menu"},
                                    {31, "progress 0.01"},
                                    {31, "progress 0.10"},
                                    {31, "widgets on"},
                                    {32, "progress 0.40"},
                                    {33, "progress 0.70"},
                                    {33, "active Menu"},
                                    {34, "progress 1.00"},
                                    {34, "loading off"},
                                    {34, "covered off"},
                                    {34, "widgets off"},
                                    {64, "visible"}}));
  EXPECT_EQ(Active(), "Menu");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Start");
  // 64 frames of 1/60 s are about 1.067 s, so the clock confirms that the frame offsets above
  // stand for real time.
  EXPECT_NEAR(engine::Time::realtimeAsDouble() - requestTime, 64 / 60.0, 1e-6);
}

TEST_F(SceneLoaderTest, ProgressFollowsTheLoadMode) {
  struct Case {
    const char* name;
    bool async;
    int loadFrames;
    // An async load reports 0.1 + 0.9 * k / loadFrames: with 5 frames the first step gives 0.1 +
    // 0.18 = 0.28. The closing 1 comes only once the target is found active. A sync load has no
    // steps between 0.01 and 1.
    std::vector<float> expected;
  };
  const Case cases[] = {
      {"async in 3 frames", true, 3, {0.01f, 0.1f, 0.4f, 0.7f, 1}},
      {"async in 5 frames", true, 5, {0.01f, 0.1f, 0.28f, 0.46f, 0.64f, 0.82f, 1}},
      {"sync", false, 3, {0.01f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot({.asyncLoadFrames = c.loadFrames}, c.async);
    SceneLoaderBase::SwitchToScene("Game");
    RunSwitch();
    EXPECT_EQ(Active(), "Game");
    // Pointwise also demands equal length, so a missing or repeated report fails even if the other
    // values match.
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatNear(1e-5f), c.expected));
    progress.clear();
  }
}

// Nothing waits for a cover here: what an ordinary switch does in frame 31 happens in frame 1, and
// the load then needs its usual three frames. "visible" precedes "loading off" because RunSwitch
// writes its notes after the frame's callbacks.
TEST_F(SceneLoaderTest, TypeNoneTellsTheReceiversButNeverFades) {
  Boot();
  const long request = engine::Time::frameCount();
  SceneLoaderBase::SwitchToScene("Menu", TransitionMethod::None);
  RunSwitch();
  EXPECT_EQ(Since(request), (Events{{1, "dark"},
                                    {1, "obscured"},
                                    {1, "progress 0.01"},
                                    {1, "progress 0.10"},
                                    {2, "progress 0.40"},
                                    {3, "progress 0.70"},
                                    {3, "active Menu"},
                                    {4, "progress 1.00"},
                                    {4, "visible"},
                                    {4, "loading off"}}));
  EXPECT_EQ(cover(), nullptr);  // the cover was never needed
}

TEST_F(SceneLoaderTest, ZeroDurationsAreInstantAndNegativeOnesTakeTheSettings) {
  struct Case {
    float duration;
    float settings;
    // The fade takes duration * 60 frames and the event follows one frame later: 0.5 s gives 30 +
    // 1 = 31, 0.25 s gives 15 + 1 = 16, and 0 gives 1.
    long obscuredAfter;  // frames after the request
  };
  const Case cases[] = {{0, 0.5f, 1}, {-1, 0.5f, 31}, {-7, 0.5f, 31}, {-1, 0.25f, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.duration << " with settings " << c.settings);
    Boot();
    // Set before the request because the handler already carries its final durations when
    // SwitchToScene returns, as the checks below show.
    KelvoSettings::settings().transition_duration = c.settings;
    const long request = engine::Time::frameCount();
    auto handler = SceneLoaderBase::SwitchToScene("Menu", TransitionMethod::Default, c.duration);
    const float expected = c.duration < 0 ? c.settings : c.duration;
    EXPECT_EQ(handler->fade_in_duration, expected);
    EXPECT_EQ(handler->fade_out_duration, expected);
    RunSwitch();
    const Events events = Since(request);
    const auto obscured = std::find_if(events.begin(), events.end(),
                                       [](const auto& e) { return e.second == "obscured"; });
    // Has to stop the test on failure, since the next line dereferences the iterator.
    ASSERT_NE(obscured, events.end());
    EXPECT_EQ(obscured->first, c.obscuredAfter);
  }
}

TEST_F(SceneLoaderTest, FieldsChangedBeforeTheNextFrameShapeTheSwitch) {
  Boot();
  // This is the live handler, not a copy of its settings: what is written to it before the next
  // step decides how the switch runs.
  auto handler = SceneLoaderBase::SwitchToScene("Menu");
  handler->fade_color = engine::Color(1, 0, 0, 1);
  handler->visible_loading_ui = false;
  handler->allow_screen_obscured_event = false;
  player().Step();
  EXPECT_EQ(cover()->GetComponent<engine::Image>()->color, engine::Color(1, 0, 0, 1));
  RunSwitch();
  EXPECT_EQ(Active(), "Menu");
  for (const auto& [frame, what] : timeline->events) {
    EXPECT_NE(what, "obscured");
    EXPECT_NE(what, "widgets on");
  }
}

TEST_F(SceneLoaderTest, EveryEntryRefusesWhileASwitchRunsAndReturnsTheRunningHandler) {
  Boot();
  // Kept for comparison by identity: a refused call hands back this same pointer rather than null,
  // so a non-null result alone does not tell a caller that its own request was accepted.
  const auto running = SceneLoaderBase::SwitchToScene("Menu");
  bool called = false;
  const auto stray = std::make_shared<SimulationTransitionHandler>(0);
  // The four calls run in this order while the array is built, with no frame stepped in between,
  // so the first switch is still pending for all of them.
  const std::pair<const char*, std::shared_ptr<TransitionHandler>> refused[] = {
      {"SwitchToScene", SceneLoaderBase::SwitchToScene("Game")},
      {"SwitchViaEmpty", SceneLoaderBase::SwitchViaEmpty("Game")},
      {"SimulateTransition",
       SceneLoaderBase::SimulateTransition([&] { called = true; }, [&] { called = true; }, 0)},
      {"ApplyTransition", SceneLoaderBase::ApplyTransition(stray)},
  };
  for (const auto& [entry, handler] : refused) EXPECT_EQ(handler, running) << entry;
  EXPECT_EQ(log_.Count(kBusy), 4);
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "Menu");
  RunSwitch();
  // Only the first switch ran: one cover, one load, no action; the refused handler, though kept,
  // never prepared (instant as it is, it would have ended the running switch at once).
  EXPECT_EQ(Active(), "Menu");
  EXPECT_FALSE(called);
  int darks = 0;
  for (const auto& [frame, what] : timeline->events) darks += what == "dark";
  EXPECT_EQ(darks, 1);
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(SceneLoaderTest, NoSceneIsRefusedButTheEmptySceneRouteAcceptsNone) {
  Boot();
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("None"), nullptr);
  EXPECT_EQ(SceneLoaderBase::SwitchToScene(""), nullptr);
  EXPECT_EQ(SceneLoaderBase::SwitchViaEmpty(""), nullptr);
  EXPECT_EQ(log_.Count(kNull), 3);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "Menu");  // the first scene, unchanged
  // Comes last because an accepted request leaves a switch running, which would make later
  // requests fail as busy.
  EXPECT_NE(SceneLoaderBase::SwitchViaEmpty("None"), nullptr);
}

TEST_F(SceneLoaderTest, TheSwitchEndsAsTheFadeBackStartsAndANewOneMayBeginThen) {
  Boot();
  SceneLoaderBase::SwitchToScene("Menu");
  ASSERT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 3));
  // The uncover begins in the frame that ends the switch, so this is only its second of about 30
  // frames and alpha is still near 1.
  player().Step();
  EXPECT_GT(Alpha(), 0.9f);  // still clearing
  EXPECT_EQ(SceneLoaderBase::GetTransitionHandler(), nullptr);
  ASSERT_NE(SceneLoaderBase::SwitchToScene("Game"), nullptr);
  RunSwitch();
  EXPECT_EQ(Active(), "Game");
  EXPECT_FALSE(log_.Contains(kBusy));
}

TEST_F(SceneLoaderTest, AnAdClosingOutsideAWaitingSwitchChangesNothing) {
  Boot();
  SceneLoaderBase::StaticAwake();  // in "Start": subscribes to the closed notifications only
  // No switch is waiting, so neither notification may start a load; the 0.2 s that follow are 12
  // frames in which a wrongly started one would show.
  ADS::AdsInterop::InterstitialClosed();
  ADS::AdsInterop::RewardedClosed();
  player().RunFor(0.2f);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Active(), "Start");

  const long request = engine::Time::frameCount();
  SceneLoaderBase::SwitchToScene("Menu");
  // The first progress value marks the load step, so the ad closes while the scene is loading
  // rather than while an offer is waiting for it.
  ASSERT_TRUE(player().RunUntil([this] { return !progress.empty(); }, 2));  // load step started
  ADS::AdsInterop::InterstitialClosed();
  RunSwitch();
  // The same offset as in the undisturbed switch. A second load step would also report values
  // beyond 0.01, 0.1, 0.4, 0.7 and 1.
  EXPECT_EQ(Since(request).back(), (std::pair<long, std::string>{64, "visible"}));
  EXPECT_EQ(progress.size(), 5u);  // one load step
}

TEST_F(SceneLoaderTest, ATargetThatCannotLoadUncoversAndStays) {
  struct Case {
    const char* name;
    bool async;
    const char* first_scene;
  };
  // The two modes fail differently: a sync load stays put even though "Menu" exists, while an
  // async one tries the first scene next and so needs that to be missing as well.
  const Case cases[] = {{"sync", false, "Menu"},
                        {"async, first scene missing too", true, "Nowhere2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot({}, c.async);
    // Has to follow Boot, which sets "Menu".
    KelvoSettings::settings().first_scene_name = c.first_scene;
    SceneLoaderBase::SwitchToScene("Nowhere");
    RunSwitch();
    EXPECT_TRUE(log_.Contains(LogLevel::Error,
                              "SceneLoader: Scene Nowhere cannot be loaded; staying in Start"));
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(WidgetsShown());
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(Active(), "Start");
    // The failed switch must have released the loader, or this request would be refused and "Game"
    // would never become active.
    ASSERT_NE(SceneLoaderBase::SwitchToScene("Game"), nullptr);
    RunSwitch();
    EXPECT_EQ(Active(), "Game");
    progress.clear();
    log_.Clear();
  }
}

TEST_F(SceneLoaderTest, AnAsyncTargetMissingFromTheBuildFallsBackToTheFirstScene) {
  Boot();
  // Boot names "Menu" as the first scene, so that is where an async load ends up when its target
  // is not registered.
  SceneLoaderBase::SwitchToScene("Nowhere");
  RunSwitch();
  EXPECT_EQ(Active(), "Menu");
  EXPECT_EQ(progress.back(), 1);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

TEST_F(SceneLoaderTest, ASwitchAbandonedByThePlayerEndingLeavesNothingBehind) {
  // 100 frames are about 1.7 s of loading, so the switch is still under way at the fourth progress
  // value, which is 0.1 + 0.9 * 2 / 100 = 0.118.
  Boot({.asyncLoadFrames = 100});
  // A weak reference, so the test does not itself keep the handler alive and expired() below can
  // show that the loader let it go.
  std::weak_ptr<TransitionHandler> abandoned = SceneLoaderBase::SwitchToScene("Menu");
  ASSERT_TRUE(player().RunUntil([this] { return progress.size() > 3; }, 2));  // loading
  Boot();
  EXPECT_TRUE(abandoned.expired());
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  SceneLoaderBase::SwitchToScene("Game");
  RunSwitch();
  EXPECT_EQ(Active(), "Game");
}

TEST_F(SceneLoaderTest, ASceneIsActiveByNameIgnoringCaseAndNoneStandsForTheFirstScene) {
  Boot();
  // "none" matches in "Start", the scene the player booted into, although the first_scene_name
  // setting says "Menu"; the setting plays no part here. An empty name does not match.
  const std::pair<const char*, bool> inFirst[] = {
      {"Start", true}, {"START", true}, {"none", true}, {"Menu", false}, {"", false}};
  for (const auto& [name, active] : inFirst)
    EXPECT_EQ(SceneLoaderBase::IsSceneActive(name), active) << name;
  SceneLoaderBase::SwitchToScene("Menu");
  RunSwitch();
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("menu"));
  EXPECT_FALSE(SceneLoaderBase::IsSceneActive("None"));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Menu");
  EXPECT_EQ(SceneLoaderBase::GetStringCurrentScene(), "Menu");
  EXPECT_FALSE(SceneLoaderBase::IsSceneLoaded("Menu"));
}

}  // namespace
