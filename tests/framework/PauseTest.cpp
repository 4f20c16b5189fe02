// The pause: its rules as a table of player, application and ad events; the time scale held at
// 0 across physics steps; the tweens held and released; the pause panel that follows the
// player's and the application's pauses and sets the screen-sleep timeout; and the buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/ads/AdsInterop.h"
#include "framework/pause/PauseButton.h"
#include "framework/pause/PauseManager.h"
#include "framework/pause/PausePanel.h"
#include "framework/pause/PauseToggleButton.h"
#include "framework/pause/TweenInit.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SleeplessSceneOffer.h"
#include "framework/services/ApplicationEventAgent.h"
#include "framework/ui/CanvasConstructor.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using ADS::AdsInterop;

namespace {

// Feeds pause requests, application pauses and ad events to PauseManager and checks the resulting
// state, the time scale and the notices sent to listeners. The fixture subscribes the manager
// first and then records each OnPause value in notices_, so a repeated request that changes
// nothing shows up as a missing entry. A derived fixture adds a canvas with a panel and buttons,
// and reaches the same manager through taps and the back key. Tests that restart the player have
// to subscribe again and rebuild their objects, since neither outlives the old player.
class PauseTest : public testing_support::PlayerTest {
 protected:
  PauseTest() {
    PauseManager::Subscribe();
    PauseManager::OnPause += [this](bool paused) { notices_.push_back(paused); };
  }
  // The Player goes first: its panels still resume the game as they go.
  ~PauseTest() override { player_.reset(); }

  // Holds one entry for each notice, true for a pause and false for a resume, in the order they
  // were sent.
  std::vector<bool> notices_;
};

// The events are names matched by the chain of ifs in the test below. A name that matches none of
// them does nothing but step a frame, so a misspelt event would go unnoticed.
struct RuleCase {
  const char* name;
  std::vector<std::string> events;
  bool pausedAfter;
  std::vector<bool> notices;
};

// In the case of a pause asked for during an ad, the ad gives the notice true, the request finds
// the game already paused and gives none, and the closing ad gives false. The manager thus keeps
// no separate memory of the player's request, and the list is {true, false}.
TEST_F(PauseTest, ThePlayersPauseWinsOverTheApplicationAndAds) {
  const RuleCase cases[] = {
      {"the same value twice gives one notice", {"pause", "pause"}, true, {true}},
      {"toggling alternates", {"toggle", "toggle", "toggle"}, true, {true, false, true}},
      {"the application's pause and return", {"app away", "app back"}, false, {true, false}},
      {"the application is ignored while the player paused",
       {"pause", "app away", "app back"},
       true,
       {true}},
      {"an ad pauses until it closes", {"ad shown", "ad closed"}, false, {true, false}},
      {"an ad does not end the player's pause", {"pause", "ad shown", "ad closed"}, true, {true}},
      {"a pause asked for during an ad is lost when it closes",
       {"ad shown", "pause", "ad closed"},
       false,
       {true, false}},
      {"the application is ignored while an ad shows",
       {"ad shown", "app away", "app back", "ad closed"},
       false,
       {true, false}},
      {"the player's resume ends an ad's pause", {"ad shown", "resume"}, false, {true, false}},
      {"a rewarded video pauses like an interstitial",
       {"video shown", "video closed"},
       false,
       {true, false}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The restart drops the listeners of the former player; were they kept, each notice would be
    // recorded twice. The list is cleared after it, so that nothing sent while the old player ends
    // is counted against this case.
    RestartPlayer();
    PauseManager::Subscribe();
    notices_.clear();
    PauseManager::OnPause += [this](bool paused) { notices_.push_back(paused); };
    for (const std::string& event : c.events) {
      if (event == "pause") PauseManager::SetPause(true);
      if (event == "resume") PauseManager::SetPause(false);
      if (event == "toggle") PauseManager::TogglePause();
      if (event == "app away") player().SendApplicationPause(true);
      if (event == "app back") player().SendApplicationPause(false);
      if (event == "ad shown") AdsInterop::InterstitialShown();
      if (event == "ad closed") AdsInterop::InterstitialClosed();
      if (event == "video shown") AdsInterop::RewardedShown();
      if (event == "video closed") AdsInterop::RewardedClosed();
      player().Step();
    }
    EXPECT_EQ(PauseManager::IsPaused(), c.pausedAfter);
    EXPECT_EQ(engine::Time::timeScale(), c.pausedAfter ? 0 : 1);
    EXPECT_EQ(notices_, c.notices);
  }
}

// Checks both sides: during a pause the manager sets the scale back to 0 whenever someone changes
// it, and after the resume it leaves a foreign value such as 0.5 alone.
TEST_F(PauseTest, TheTimeScaleIsHeldAtZeroAtEveryPhysicsStepOfAPause) {
  PauseManager::SetPause(true);
  const double before = engine::Time::timeAsDouble();
  player().RunFor(1);
  EXPECT_EQ(engine::Time::timeAsDouble(), before);
  for (int i = 0; i < 3; ++i) {
    // Whoever restarts game time sees it stopped again by the next physics step, which comes
    // within two frames.
    engine::Time::set_timeScale(1);
    const double restarted = engine::Time::timeAsDouble();
    player().Step();
    player().Step();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Game time may advance for at most the two frames stepped here, at 60 frames a second; the
    // small addend allows for rounding.
    EXPECT_LE(engine::Time::timeAsDouble() - restarted, 2.0 / 60 + 1e-6);
  }
  PauseManager::SetPause(false);
  player().RunFor(1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  engine::Time::set_timeScale(0.5f);
  player().RunFor(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

// The failing listener is added before the one that sets the flag, so the flag proves that the
// exception did not cut the round of calls short.
TEST_F(PauseTest, EveryListenerHearsThePauseWhenOneFails) {
  PauseManager::OnPause += [](bool) { throw std::runtime_error("broken listener"); };
  bool later = false;
  PauseManager::OnPause += [&](bool) { later = true; };
  PauseManager::SetPause(true);
  EXPECT_TRUE(later);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Exception, "SafeEvent"));
}

// One tween is running and one was paused by its owner before the game pause. The resume has to
// tell them apart, so a blanket restart of all paused tweens would fail here.
TEST_F(PauseTest, APauseHoldsTheTweensAndTheResumeReleasesOnlyThoseItHeld) {
  TweenInit::InitDefault();
  engine::GameObject* moving = engine::GameObject::Create("Moving");
  engine::GameObject* waiting = engine::GameObject::Create("Waiting");
  // Real-time tweens run on while game time stops; the pause holds them too.
  engine::TweenHandle move = engine::Tweens::MoveX(moving->transform(), 10, 10)->SetUpdate(true);
  engine::TweenHandle held = engine::Tweens::MoveX(waiting->transform(), 10, 10)->SetUpdate(true);
  held->Pause();
  player().RunFor(1);
  // The position is taken just before the pause and compared for exact equality after a second, so
  // even one frame of movement would fail. The tween runs for about two of its ten seconds in all
  // and cannot have ended when IsPlaying is read.
  const float x = moving->transform()->position().x;
  PauseManager::SetPause(true);
  player().RunFor(1);
  EXPECT_EQ(moving->transform()->position().x, x);
  PauseManager::SetPause(false);
  player().RunFor(1);
  EXPECT_GT(moving->transform()->position().x, x);
  EXPECT_TRUE(move->IsPlaying());
  // The tween its owner paused stays paused.
  EXPECT_FALSE(held->IsPlaying());
  EXPECT_EQ(waiting->transform()->position().x, 0);
  // A resume with nothing held changes nothing.
  TweenInit::OnPause(false);
  EXPECT_FALSE(held->IsPlaying());
}

// A pause panel on a code-built canvas, with a resume button and the registered screen-sleep
// offer.
class PausePanelTest : public PauseTest {
 protected:
  // Taps on buttons need an event system with an input module in the scene. CreateCanvas hands the
  // canvas back through canvas_, which later becomes the parent of the panel and the buttons.
  PausePanelTest() {
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas_);
  }
  // Builds a root holding a full-size blocker and a centred 300 by 300 panel with the resume
  // button. The offer, if wanted, is registered before the panel exists.
  PausePanel* AddPanel(bool withOffer = true) {
    if (withOffer)
      SceneManagement::SceneLoaderBase::AddOffer(
          std::make_shared<SceneManagement::SleeplessSceneOffer>());
    // The scope lasts until the function returns, so pannel and blocker are assigned while
    // construction is still going on. Closing it earlier would leave the PausePanel without them
    // at that point.
    engine::Player::ConstructionScope building(player());
    engine::GameObject* root = engine::GameObject::CreateUI("PausePanel", canvas_);
    static_cast<engine::RectTransform*>(root->transform())->Stretch();
    engine::RectTransform* blockerRect = nullptr;
    engine::GameObject* blocker =
        CanvasConstructor::AddObject("Blocker", root->transform(), blockerRect);
    blockerRect->Stretch();
    blocker->AddComponent<engine::Image>();
    engine::GameObject* panel = CanvasConstructor::AddObject(
        "Panel", root->transform(), {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 300, 300}, 0.5f, 0.5f);
    panel->AddComponent<engine::Image>();
    engine::GameObject* resume = CanvasConstructor::AddObject(
        "Resume", panel->transform(), {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 100, 100}, 0.5f, 0.5f);
    resume->AddComponent<engine::Image>();
    resume->AddComponent<engine::Button>();
    // The same component pauses or resumes according to this flag; false makes it the resume
    // button.
    resume->AddComponent<PauseButton>()->pause = false;
    auto* pausePanel = root->AddComponent<PausePanel>();
    pausePanel->pannel = static_cast<engine::RectTransform*>(panel->transform());
    pausePanel->blocker = blocker;
    return pausePanel;
  }
  // Looks at the inner panel and not at the root that carries the PausePanel component.
  static bool Shown(const PausePanel& p) { return p.pannel->gameObject()->activeSelf(); }
  // Gives the panel time to open or close before Shown is read; the pause state itself needs no
  // such wait.
  void Settle() { player().RunFor(0.3f); }
  // Escape stands for the back key. The step is needed for the key press to be handled.
  void Back() {
    player().PressKey(engine::KeyCode::Escape);
    player().Step();
  }

  engine::RectTransform* canvas_ = nullptr;
};

// The back key works as a toggle: the first press pauses and opens the panel, the second resumes
// and closes it. During an ad the game is paused as well, but the panel stays hidden.
TEST_F(PausePanelTest, ThePanelFollowsThePlayersPauseAndTheBackKeyButNotAnAds) {
  PausePanel* panel = AddPanel();
  Settle();
  EXPECT_FALSE(Shown(*panel));
  Back();
  EXPECT_TRUE(PauseManager::IsPaused());
  Settle();
  EXPECT_TRUE(Shown(*panel));
  Back();
  EXPECT_FALSE(PauseManager::IsPaused());
  Settle();
  EXPECT_FALSE(Shown(*panel));

  AdsInterop::InterstitialShown();
  Settle();
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_FALSE(Shown(*panel));
  AdsInterop::InterstitialClosed();
  Settle();
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(Shown(*panel));
}

TEST_F(PausePanelTest, TheResumeButtonAndABackdropTapEndThePause) {
  PausePanel* panel = AddPanel();
  Settle();
  PauseManager::SetPause(true);
  Settle();
  ASSERT_TRUE(player().TapObject("Resume"));
  player().Step();
  EXPECT_FALSE(PauseManager::IsPaused());
  Settle();
  EXPECT_FALSE(Shown(*panel));

  PauseManager::SetPause(true);
  Settle();
  // The point lies near a corner of the screen, clear of the centred panel, so the tap falls on
  // the blocker behind it.
  player().Tap({10, 10});
  player().Step();
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PausePanelTest, ThePanelGoingAwayEndsThePause) {
  PausePanel* panel = AddPanel();
  Settle();
  PauseManager::SetPause(true);
  Settle();
  // No frame is stepped after this, so the resume has to happen within the call, and the time
  // scale has to be back at 1 by then.
  panel->gameObject()->SetActive(false);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PausePanelTest, AnApplicationPauseShowsThePanelAndByChoiceBecomesThePlayers) {
  PausePanel* panel = AddPanel();
  Settle();
  player().SendApplicationPause(true);
  Settle();
  EXPECT_TRUE(Shown(*panel));
  player().SendApplicationPause(false);
  Settle();
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(Shown(*panel));

  // With false the application's pause is taken over as the player's own. The return of the
  // application then no longer ends it, and the panel stays open.
  panel->IgnoreApplicationPause(false);
  player().SendApplicationPause(true);
  player().SendApplicationPause(false);
  Settle();
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_TRUE(Shown(*panel));
}

// A case holds the timeout expected while the panel shows and after it hides. With the offer,
// CutScene_2 goes from the system setting to 60 and then to never sleeping, while Game2 stays at
// 60. Without the offer the panel leaves the timeout as it was.
TEST_F(PausePanelTest, ThePanelSetsTheSleepTimeoutByItsSceneAsItShowsAndHides) {
  struct Case {
    const char* scene;
    bool withOffer;
    int whileShown;
    int afterHidden;
  };
  constexpr int kNever = engine::SleepTimeout::NeverSleep;
  constexpr int kUntouched = engine::SleepTimeout::SystemSetting;
  const Case cases[] = {
      {"CutScene_2", true, 60, kNever},
      {"Game2", true, 60, 60},
      {"CutScene_2", false, kUntouched, kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.withOffer ? "" : " without the offer"));
    RestartPlayer();
    PauseManager::Subscribe();
    engine::SceneCatalog::Register(c.scene, [](engine::Scene&) {});
    // The scene is loaded before the canvas is built and a step lets the load finish, so that the
    // new objects belong to the scene under test.
    engine::SceneManager::LoadScene(c.scene);
    player().Step();
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas_);
    AddPanel(c.withOffer);
    Settle();
    // Resets whatever loading the scene and adding the panel may have set, so the values read
    // below come from the pause and the resume alone. They are read without a step, as the panel
    // sets them during SetPause.
    engine::Screen::set_sleepTimeout(kUntouched);
    PauseManager::SetPause(true);
    EXPECT_EQ(engine::Screen::sleepTimeout(), c.whileShown);
    PauseManager::SetPause(false);
    EXPECT_EQ(engine::Screen::sleepTimeout(), c.afterHidden);
  }
}

TEST_F(PausePanelTest, ThePauseButtonAsksForAnInterstitialFirstAndPausesWhateverItDoes) {
  std::vector<std::string> order;
  PauseManager::OnPause += [&](bool) { order.push_back("pause"); };
  engine::GameObject* object = CanvasConstructor::AddObject("Pause", canvas_, {1, 1, 1, 1},
                                                            {-60, -60, 100, 100}, 0.5f, 0.5f);
  object->AddComponent<engine::Image>();
  object->AddComponent<engine::Button>();
  auto* button = object->AddComponent<PauseButton>();
  button->pause = true;
  // The callback and the OnPause listener write to the same list, which makes their order visible.
  button->show_interstitial = [&] { order.push_back("interstitial"); };
  player().Step();
  ASSERT_TRUE(player().TapObject("Pause"));
  player().Step();
  EXPECT_EQ(order, (std::vector<std::string>{"interstitial", "pause"}));

  // A failing request or none at all still pauses.
  struct Case {
    const char* name;
    std::function<void()> request;
  };
  for (const Case& c :
       {Case{"failing", [] { throw std::runtime_error("no bridge"); }}, Case{"none", nullptr}}) {
    SCOPED_TRACE(c.name);
    // The tap before left the game paused. Without this resume the check below would pass even if
    // the button did nothing.
    PauseManager::SetPause(false);
    button->show_interstitial = c.request;
    ASSERT_TRUE(player().TapObject("Pause"));
    player().Step();
    EXPECT_TRUE(PauseManager::IsPaused());
  }
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Exception, "PauseButton runtime_error - no bridge"));
}

TEST_F(PausePanelTest, ThePauseToggleButtonAlternates) {
  engine::GameObject* object = CanvasConstructor::AddObject("Toggle", canvas_, {0, 1, 0, 1},
                                                            {60, -60, 100, 100}, 0.5f, 0.5f);
  object->AddComponent<engine::Image>();
  object->AddComponent<engine::Button>();
  object->AddComponent<PauseToggleButton>();
  player().Step();
  // Three taps show that the button reads the present state each time: pause, resume, pause.
  for (bool expected : {true, false, true}) {
    ASSERT_TRUE(player().TapObject("Toggle"));
    player().Step();
    EXPECT_EQ(PauseManager::IsPaused(), expected);
  }
}

}  // namespace
