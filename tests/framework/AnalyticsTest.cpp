// The analytics hub and its back ends: the name test, the debug line, forwarding on phones only,
// the start and screen events from start-up on, and what the engine service receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/analytics/AnalyticsService.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "framework/FrameworkStartup.h"
#include "framework/analytics/AnalyticsEngineLog.h"
#include "framework/analytics/AnalyticsFirebase.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/GoogleAnalytics.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using AnalyticsLog::AnalyticsEngineLog;
using engine::AnalyticsEvent;
using engine::LogLevel;
using Fields = AnalyticsManager::Fields;

namespace {

// Logs events through the analytics hub and reads back what the engine's analytics service
// recorded. An event passes the hub's name check, may be written as a debug line, and then goes to
// the subscribed back ends in turn; the engine back end reshapes its fields before sending. Some
// tests boot the framework so that its start-up methods do the subscribing, while others subscribe
// or call a back end themselves to look at one stage alone. Sent events pile up within a run, so
// tables of cases start a new player for each row.
class AnalyticsTest : public testing_support::PlayerTest {
 protected:
  // A run as the game starts it: the framework's start-up methods around the first scene.
  void Boot(engine::PlayerConfig config = {}) {
    // The order matters: scenes and start-up methods are registered with the new player before it
    // boots, because booting is what opens the first scene and runs those methods.
    StartPlayer(config);
    engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
    engine::SceneCatalog::Register("Map", [](engine::Scene&) {});
    RegisterFrameworkStartup();
    player().Boot();
  }
  static const std::vector<AnalyticsEvent>& Sent() { return engine::Analytics::sentEvents(); }
  static int CountSent(const std::string& name) {
    return static_cast<int>(std::ranges::count(Sent(), name, &AnalyticsEvent::name));
  }
};

TEST_F(AnalyticsTest, TheStartEventReachesTheServiceOnceOneFrameAfterStartUp) {
  Boot();
  // Nothing yet straight after booting: the event follows one frame later. The further second of
  // frames below makes sure it is not sent again.
  EXPECT_EQ(CountSent("StartApplication"), 0);
  player().Step();
  EXPECT_EQ(CountSent("StartApplication"), 1);
  player().RunFor(1.0f);
  ASSERT_EQ(CountSent("StartApplication"), 1);
  // The event must carry no fields at all, which differs from carrying an empty set.
  EXPECT_EQ(*std::ranges::find(Sent(), "StartApplication", &AnalyticsEvent::name),
            (AnalyticsEvent{"StartApplication", std::nullopt}));
}

TEST_F(AnalyticsTest, EachNewActiveSceneIsSentAsItsScreen) {
  Boot();
  player().Step();
  engine::SceneManager::LoadScene("Map");
  player().Step();
  // The newest entry is the scene just loaded, looked at after a step so that the change of scene
  // has taken effect.
  EXPECT_EQ(Sent().back(), (AnalyticsEvent{"LogScreen", Fields{{"screen", "Map"}}}));
  EXPECT_EQ(CountSent("LogScreen"), 2);  // the first scene was one too
}

TEST_F(AnalyticsTest, DesktopsAndEditorsForwardNothing) {
  for (auto platform :
       {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::WindowsEditor}) {
    SCOPED_TRACE(engine::PlatformName(platform));
    Boot({.platform = platform});
    KelvoSettings::settings().analytics_manager_debug = true;
    player().Step();
    engine::SceneManager::LoadScene("Map");
    player().Step();
    EXPECT_TRUE(Sent().empty());
    // The debug line proves that the hub did get the event, so the empty list above comes from not
    // forwarding it and not from silence at the source.
    EXPECT_TRUE(log_.Contains(LogLevel::Debug, "AnalyticsManager :: LogScreen message:Map"));
  }
}

TEST_F(AnalyticsTest, WithTheGateClosedNoBackEndListensAndNoStartEventComes) {
  StartPlayer();
  // Must be set between creating the player and booting it, which is why this test spells out the
  // steps instead of using the Boot helper.
  KelvoSettings::settings().static_awake_initialization = false;
  engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
  RegisterFrameworkStartup();
  player().Boot();
  player().RunFor(0.5f);
  // An event logged by hand also goes nowhere, which shows that no back end was subscribed and not
  // merely that the start event was left out.
  AnalyticsManager::Log(AnalyticsEvents::Promo, "MoreGames");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsTest, EventNamesOfOneToFortyCharactersPass) {
  AnalyticsEngineLog::Subscrbe();
  const std::string refused =
      "AnalyticsManager :: Event argument length must be 1 .. 40 characters!";
  // The lengths sit right at the limits: 41 and 0 are refused, each with one log line, while 40
  // passes without adding another.
  AnalyticsManager::Log(std::string(41, 'e'), "message", "x");
  AnalyticsManager::Log("", "message", "x");
  EXPECT_EQ(log_.Count(refused), 2);
  EXPECT_TRUE(Sent().empty());
  AnalyticsManager::Log(std::string(40, 'e'), "message", "x");
  EXPECT_EQ(log_.Count(refused), 2);
  EXPECT_EQ(Sent(),
            (std::vector<AnalyticsEvent>{{std::string(40, 'e'), Fields{{"message", "x"}}}}));
}

TEST_F(AnalyticsTest, TheDebugLineListsTheFieldsInNameOrder) {
  KelvoSettings::settings().analytics_manager_debug = true;
  AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Choice update");
  // Given as ad, action, count, fill and printed as action, ad, count, fill. Numbers appear in
  // their short form, 2 and 0.5. A bare string, as in the call above, is listed under the name
  // message.
  AnalyticsManager::Log("Kelvo_AdEvent",
                        Fields{{"ad", "banner"}, {"action", "show"}, {"count", 2}, {"fill", 0.5f}});
  AnalyticsManager::Log("Bare");
  EXPECT_TRUE(log_.Contains(LogLevel::Debug,
                            "AnalyticsManager :: VersionApplication message:Choice update"));
  EXPECT_TRUE(log_.Contains(
      LogLevel::Debug, "AnalyticsManager :: Kelvo_AdEvent action:show;ad:banner;count:2;fill:0.5"));
  // With no fields the space after the name remains, so the expected text ends in one.
  EXPECT_TRUE(log_.Contains(LogLevel::Debug, "AnalyticsManager :: Bare "));
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(Fields{}), "");
}

TEST_F(AnalyticsTest, TheEngineBackEndShapesWhatTheServiceReceives) {
  struct Case {
    std::string event;
    std::optional<Fields> fields;
    // None here means that the event is dropped and the service receives nothing.
    std::optional<AnalyticsEvent> sent;
  };
  // The start and close events go out without fields, whatever was given. A screen event needs a
  // message, which is sent under the name screen while other fields are left out; without a
  // message it is dropped. Other events keep their fields, except that an empty set becomes none.
  const Case cases[] = {
      {"StartApplication", Fields{{"message", "x"}},
       AnalyticsEvent{"StartApplication", std::nullopt}},
      {"CloseApplication", std::nullopt, AnalyticsEvent{"CloseApplication", std::nullopt}},
      {"LogScreen", Fields{{"message", "MainMenu"}, {"extra", 1}},
       AnalyticsEvent{"LogScreen", Fields{{"screen", "MainMenu"}}}},
      {"LogScreen", Fields{{"screen", "MainMenu"}}, std::nullopt},
      {"LogScreen", Fields{}, std::nullopt},
      {"LogScreen", std::nullopt, std::nullopt},
      {"DownloadFromServer", Fields{{"message", "Yes"}, {"n", 3}},
       AnalyticsEvent{"DownloadFromServer", Fields{{"message", "Yes"}, {"n", 3}}}},
      {"Custom", Fields{}, AnalyticsEvent{"Custom", std::nullopt}},
      {"Custom", std::nullopt, AnalyticsEvent{"Custom", std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event + " " + AnalyticsManager::ConvertFieldsToString(c.fields));
    StartPlayer();
    // Calls the back end directly, so neither the hub's name check nor a subscription plays a part
    // in the result.
    AnalyticsEngineLog::Log(c.event, c.fields);
    EXPECT_EQ(Sent(), c.sent ? std::vector{*c.sent} : std::vector<AnalyticsEvent>{});
  }
}

TEST_F(AnalyticsTest, ARepeatedSubscriptionStaysSingle) {
  AnalyticsEngineLog::Subscrbe();
  AnalyticsEngineLog::Subscrbe();
  AnalyticsManager::Log(AnalyticsEvents::Promo, "MoreGames");
  EXPECT_EQ(CountSent("Promo"), 1);
  // One removal is enough to silence the back end after two subscriptions, so the second did not
  // leave a hidden extra entry.
  AnalyticsManager::OnLogEvent -= &AnalyticsEngineLog::Log;
  AnalyticsManager::Log(AnalyticsEvents::Promo, "MoreGames");
  EXPECT_EQ(CountSent("Promo"), 1);
}

TEST_F(AnalyticsTest, ThePlaceholderBackEndsDoNothing) {
  AnalyticsLog::AnalyticsFirebase::Subscribe();
  AnalyticsManager::Log(AnalyticsEvents::Promo, "MoreGames");
  AnalyticsLog::GoogleAnalytics::LogEvent("LevelOver", "ComplentLevel", "", 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(AnalyticsLog::GoogleAnalytics::GetPlatform(), "a");
  EXPECT_FALSE(AnalyticsLog::GoogleAnalytics::GetAnalyticsID());
  // The routine ends on its first advance, without yielding anything.
  EXPECT_FALSE(AnalyticsLog::GoogleAnalytics::Process("https://example.org").MoveNext());
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(AnalyticsTest, BackEndsRunInOrderAndTheFirstFailureEndsTheWalk) {
  std::vector<std::string> heard;
  AnalyticsManager::OnLogEvent +=
      [&](const std::string& e, const std::optional<Fields>&) { heard.push_back("a " + e); };
  AnalyticsManager::OnLogEvent +=
      [](const std::string&, const std::optional<Fields>&) { throw std::runtime_error("down"); };
  AnalyticsManager::OnLogEvent +=
      [&](const std::string& e, const std::optional<Fields>&) { heard.push_back("c " + e); };
  AnalyticsManager::Log("Custom");
  // The hub catches the exception and logs it, so Log itself returns normally, but back ends after
  // the failing one are skipped. The order of subscription therefore decides who still hears an
  // event. Listeners of the ads interop, by contrast, all run.
  EXPECT_EQ(heard, std::vector<std::string>{"a Custom"});
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "AnalyticsManager runtime_error - down"));
}

TEST_F(AnalyticsTest, SubscriptionsFromOtherThreadsAreAllKept) {
  AnalyticsManager::Log("Warm");  // the first use belongs to the frame loop
  std::atomic<int> calls{0};
  constexpr int kThreads = 4;
  constexpr int kEach = 50;
  // Built beforehand and kept, because removal needs the very listener that was added. The threads
  // only read this list, so it must not change while they run.
  std::vector<AnalyticsManager::EventHandler> listeners;
  for (int i = 0; i < kThreads * kEach; ++i)
    listeners.emplace_back([&calls](const std::string&, const std::optional<Fields>&) { ++calls; });
  // Runs one kind of change from four threads while this thread keeps logging. Joining before the
  // return matters, since the threads hold references to the change and to the thread list's
  // surroundings; the thread number is copied because the loop goes on counting.
  auto inParallel = [&](auto change) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        // Gives each thread its own stretch of 50: thread 0 takes listeners 0..49 and thread 3
        // takes 150..199, so none is added or removed twice.
        for (int i = 0; i < kEach; ++i) change(listeners[t * kEach + i]);
      });
    for (int i = 0; i < 20; ++i) AnalyticsManager::Log("During");
    for (auto& thread : threads) thread.join();
  };
  inParallel([](const auto& listener) { AnalyticsManager::OnLogEvent += listener; });
  // Discards what was counted during the changes, which depends on timing. The next event must
  // then reach 4 * 50 = 200 listeners, and after the parallel removal none.
  calls = 0;
  AnalyticsManager::Log("After");
  EXPECT_EQ(calls, kThreads * kEach);
  inParallel([](const auto& listener) { AnalyticsManager::OnLogEvent -= listener; });
  calls = 0;
  AnalyticsManager::Log("After");
  EXPECT_EQ(calls, 0);
}

}  // namespace
