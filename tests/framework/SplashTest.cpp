// The splash at launch: from "InitScene" only, each splash scene and then the first scene
// splash_duration apart, the black clear, a testers' start scene in their place, and a slow
// switch holding the next request back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "framework/FrameworkStartup.h"
#include "framework/FrameworkTemplates.h"
#include "framework/ads/AdsInterop.h"
#include "framework/fade/IFadeCallbackReceiver.h"
#include "framework/fade/ServiceFade.h"
#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::SceneManagement;
using Events = std::vector<std::pair<long, std::string>>;

namespace {

class Timeline : public IFadeCallbackReceiver {
 public:
  Timeline() { ServiceFade::AddReceiver(this); }
  ~Timeline() override { ServiceFade::RemoveReceiver(this); }
  void Add(const std::string& what) { events.emplace_back(engine::Time::frameCount(), what); }
  void OnScreenBeganToGetDark() override { Add("dark"); }
  void OnScreenBecameFullyVisible() override {}

  Events events;
};

class AdOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() override { return 0; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    return OfferReply::ShowWithAds;
  }
  std::set<std::string> ScenesList() override { return {}; }
  std::optional<std::string> OfferScene() override { return std::nullopt; }
};

struct Launch {
  const char* first = "InitScene";
  std::vector<std::string> splash;
  bool gate = true;
  int loadFrames = 3;
  std::string start;
};

class SplashTest : public testing_support::PlayerTest {
 protected:
  // Boots as the game does, with the framework's start-up methods around the first scene.
  void Boot(const Launch& launch) {
    StartPlayer({.asyncLoadFrames = launch.loadFrames});
    SceneLoaderBase::SetStartScene(launch.start);
    RegisterFrameworkTemplates();
    for (const char* name : {launch.first, "Logo", "Intro", "Menu"})
      engine::SceneCatalog::Register(name, [](engine::Scene&) {});
    KelvoSettings::settings().splash_scenes = launch.splash;
    KelvoSettings::settings().first_scene_name = "Menu";
    KelvoSettings::settings().static_awake_initialization = launch.gate;
    RegisterFrameworkStartup();
    timeline.emplace();
    engine::SceneManager::activeSceneChanged().Subscribe(
        [this](engine::Scene*, engine::Scene* next) { timeline->Add(next->name()); });
    player().Boot();
    timeline->events.clear();  // the first scene itself
  }

  std::optional<Timeline> timeline;
};

TEST_F(SplashTest, EachSplashSceneThenTheFirstSceneTwoSecondsApart) {
  struct Case {
    const char* name;
    std::vector<std::string> splash;
    Events expected;
  };
  // Requested at the end of frame 1 and then every 120 frames (2 s of game time); each cover
  // starts on the next frame, darkens for 0.5 s and the scene activates three frames later. The
  // first switch also runs the text table that localization queued at start-up, one frame more.
  const Case cases[] = {
      {"two splash scenes",
       {"Logo", "Intro"},
       {{2, "dark"}, {35, "Logo"}, {122, "dark"}, {154, "Intro"}, {242, "dark"}, {274, "Menu"}}},
      {"none", {}, {{2, "dark"}, {35, "Menu"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot({.splash = c.splash});
    EXPECT_EQ(engine::Display::lastClearColor(), engine::Color::black());
    player().RunFor(6);
    EXPECT_EQ(timeline->events, c.expected);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu");
  }
}

TEST_F(SplashTest, AStartSceneTakesTheFirstSwitchInsteadOfTheSplash) {
  Boot({.splash = {"Logo", "Intro"}, .start = "Intro"});
  EXPECT_EQ(engine::Display::lastClearColor(), engine::Color::black());
  player().RunFor(6);
  // Requested at the end of the first frame, as the splash's first switch would be.
  EXPECT_EQ(timeline->events, (Events{{2, "dark"}, {35, "Intro"}}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Intro");
}

TEST_F(SplashTest, NoSplashOutsideInitSceneOrBehindTheClosedGate) {
  const std::pair<const char*, Launch> cases[] = {
      {"another first scene", {.first = "Start", .splash = {"Logo"}}},
      {"gate closed", {.splash = {"Logo"}, .gate = false}},
  };
  for (const auto& [name, launch] : cases) {
    SCOPED_TRACE(name);
    Boot(launch);
    player().RunFor(5);
    EXPECT_TRUE(timeline->events.empty());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), launch.first);
    EXPECT_EQ(engine::Display::lastClearColor(), std::nullopt);
  }
}

TEST_F(SplashTest, StartUpResumesAnAdHeldSwitchWhenTheAdCloses) {
  Boot({.first = "Start"});
  SceneLoaderBase::AddOffer(std::make_shared<AdOffer>());
  SceneLoaderBase::SwitchToScene("Menu");
  player().RunFor(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Start");
  ADS::AdsInterop::InterstitialClosed();
  ASSERT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 1));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu");
}

TEST_F(SplashTest, ASlowSwitchHoldsTheNextRequestUntilTheLoaderIsIdle) {
  // 150 frames of loading keep every splash switch running past its 2 s.
  Boot({.splash = {"Logo", "Intro"}, .loadFrames = 150});
  bool loading = false;
  for (int frame = 0; frame < 900; ++frame) {
    player().Step();
    if (loading && !SceneLoaderBase::IsLoadingLevel()) timeline->Add("idle");
    loading = SceneLoaderBase::IsLoadingLevel();
  }
  EXPECT_FALSE(log_.Contains("There is still a transition to the scene"));
  // Each cover darkens 30 frames, the load takes 150 and the switch ends on the next frame; the
  // next request comes on the frame after the one that found the loader idle, so its cover
  // starts two frames after the last switch ended, and not at the 2 s mark (frame 121). The first
  // switch also runs the text table that localization queued at start-up, one frame more.
  EXPECT_EQ(timeline->events, (Events{{2, "dark"},
                                      {182, "Logo"},
                                      {183, "idle"},
                                      {185, "dark"},
                                      {364, "Intro"},
                                      {365, "idle"},
                                      {367, "dark"},
                                      {546, "Menu"},
                                      {547, "idle"}}));
}

}  // namespace
