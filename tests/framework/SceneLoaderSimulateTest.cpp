// The simulated switch: a black cover around the caller's action, with an optional ad between,
// no scene loaded and no offer asked.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkTemplates.h"
#include "framework/ads/AdsInterop.h"
#include "framework/fade/ServiceFade.h"
#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SimulationTransitionHandler.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::SceneManagement;
using engine::LogLevel;

namespace {

// It reports itself as valid and not empty, so nothing in its own answers gives a reason to pass
// it over. A count that stays 0 then means the simulated switch never asked.
class NeverAskedOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() override { return 0; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    ++asked;
    return OfferReply::Skipped;
  }
  std::set<std::string> ScenesList() override { return {}; }
  std::optional<std::string> OfferScene() override { return std::nullopt; }

  int asked = 0;
};

class SceneLoaderSimulateTest : public testing_support::PlayerTest {
 protected:
  SceneLoaderSimulateTest() {
    RegisterFrameworkTemplates();
    engine::SceneCatalog::Register("Start", [](engine::Scene&) {});
    player().Boot();
    // This runs after Boot, once "Start" is the active scene.
    SceneLoaderBase::StaticAwake();  // in "Start": subscribes to the closed notifications only
    SceneLoaderBase::OnScreenObscured += [this] { Note("obscured"); };
    SceneLoaderBase::AddOffer(offer);
    player().Step();
  }
  // The frame number is stored with each entry, so a test can check when something happened as
  // well as in which order.
  void Note(const std::string& what) { events.push_back({engine::Time::frameCount(), what}); }
  // The object is fetched from the fade service on each call, so the helpers need a fade agent to
  // exist when they are used.
  engine::GameObject* cover() const { return ServiceFade::agent()->gameObject(); }
  float Alpha() const { return cover()->GetComponent<engine::CanvasGroup>()->alpha; }

  std::vector<std::pair<long, std::string>> events;
  std::shared_ptr<NeverAskedOffer> offer = std::make_shared<NeverAskedOffer>();
};

TEST_F(SceneLoaderSimulateTest, TheActionRunsOnceTheBlackCoverStartsToClear) {
  // Taken before the request, as the base from which the frames of the switch are counted.
  const long request = engine::Time::frameCount();
  auto handler = SceneLoaderBase::SimulateTransition([this] { Note("action"); }, nullptr, -1);
  EXPECT_FALSE(handler->visible_loading_ui);
  EXPECT_EQ(handler->fade_color, engine::Color::black());
  player().Step();
  EXPECT_EQ(cover()->GetComponent<engine::Image>()->color, engine::Color::black());
  // The empty check comes first because back() on an empty vector is undefined.
  ASSERT_TRUE(
      player().RunUntil([this] { return !events.empty() && events.back().second == "action"; }, 2));
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_LT(Alpha(), 1);  // the fade back has begun
  // Both entries fall 31 frames after the request: the screen is reported as obscured first, and
  // the action follows in the same frame.
  EXPECT_EQ(events, (std::vector<std::pair<long, std::string>>{{request + 31, "obscured"},
                                                               {request + 31, "action"}}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Start");
  EXPECT_EQ(offer->asked, 0);
}

TEST_F(SceneLoaderSimulateTest, WithAnAdTheCoverWaitsForTheAdToClose) {
  int ads = 0;
  // With a duration of 0 the cover closes at once, so a single step is enough to reach the ad.
  SceneLoaderBase::SimulateTransition([this] { Note("action"); }, [&] { ++ads; }, 0);
  player().Step();
  EXPECT_EQ(ads, 1);
  // Time passes with the ad still open: the cover stays opaque and the switch still counts as
  // loading.
  player().RunFor(2);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Alpha(), 1);
  // The closed notification finishes the switch within this call; the checks below follow without
  // a Step.
  ADS::AdsInterop::InterstitialClosed();
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Alpha(), 0);  // instant with a duration of 0
  EXPECT_EQ(events.back().second, "action");
  EXPECT_EQ(ads, 1);
}

TEST_F(SceneLoaderSimulateTest, AFailingActionIsLoggedAfterTheSwitchIsOver) {
  SceneLoaderBase::SimulateTransition([] { throw std::runtime_error("boom"); }, nullptr, 0);
  player().Step();
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "SceneLoader: OnScreenChanged Error:"));
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // A null action is accepted, and getting a handler back shows that the failed switch does not
  // block the next one.
  EXPECT_NE(SceneLoaderBase::SimulateTransition(nullptr, nullptr, 0), nullptr);
}

}  // namespace
