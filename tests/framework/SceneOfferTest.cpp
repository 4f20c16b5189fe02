// Scene offers: the registry filled from the marked classes, the walk from the highest priority
// down during real switches, ads holding a switch, and the scene-showing offers' rules.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "framework/ads/AdsInterop.h"
#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "framework/scenes/OffersManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SceneOfferBase.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::SceneManagement;
using engine::LogLevel;
using Names = std::vector<std::string>;

namespace {

// An offer that notes its name when asked and answers as told.
class ScriptedOffer : public ISceneOffer {
 public:
  ScriptedOffer(Names& asked, int priority, OfferReply reply = OfferReply::Skipped)
      : asked(asked), priority_(priority), reply(reply) {}
  bool IsEmpty() override { return empty; }
  bool IsValid() override { return valid; }
  int priority() override { return priority_; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    // Noted before the throw and the redirect, so a failing offer still counts as asked. The
    // priority serves as the name, so {"80", "40"} reads as the order of the walk.
    asked.push_back(std::to_string(priority_));
    if (fails) throw std::runtime_error("offer failed");
    // Changes the target while the loader is in the middle of asking; with ShownNoAds the switch
    // then loads this scene and the requested one becomes the suspended scene.
    if (redirect) SceneLoaderBase::SetTargetScene(*redirect);
    return reply;
  }
  std::set<std::string> ScenesList() override { return {}; }
  std::optional<std::string> OfferScene() override { return redirect; }

  Names& asked;
  int priority_;
  OfferReply reply;
  bool empty = false, valid = true, fails = false;
  std::optional<std::string> redirect;
};

// Global because the marked classes are built by the registry through their default constructors
// and cannot be given a fixture's list. It outlives a test, so the test that uses it clears it at
// the end.
Names marked_asked;
struct MarkedOffer : ScriptedOffer {
  MarkedOffer() : ScriptedOffer(marked_asked, 10) {}
};
struct EmptyMarkedOffer : ScriptedOffer {
  EmptyMarkedOffer() : ScriptedOffer(marked_asked, 20) { empty = true; }
};
struct LateMarkedOffer : ScriptedOffer {
  LateMarkedOffer() : ScriptedOffer(marked_asked, 30) {}
};
struct FailingMarkedOffer : ScriptedOffer {
  FailingMarkedOffer() : ScriptedOffer(marked_asked, 40) { throw std::runtime_error("no"); }
};
// Compiles with Mark although it is no ISceneOffer; the mismatch shows up as a logged error, not
// as a build failure.
struct NotAnOffer {};

// Shows "Promo" when the player leaves one of its scenes.
class PromoOffer : public SceneOfferBase {
 public:
  // TryShow is left to SceneOfferBase, so the tests exercise the base's own rules; only the scene
  // list, the own scene and the priority come from here.
  PromoOffer(std::set<std::string> scenes = {"Garden"}, std::optional<std::string> own = "Promo")
      : scenes(std::move(scenes)), own(std::move(own)) {}
  int priority() override { return 80; }
  std::optional<std::string> OfferScene() override { return own; }
  std::set<std::string> ScenesList() override { return scenes; }

  std::set<std::string> scenes;
  std::optional<std::string> own;
};

class SceneOfferTest : public testing_support::PlayerTest {
 protected:
  SceneOfferTest() {
    // "Garden" comes first and is the scene the player boots into, so a test's first switch leaves
    // it.
    for (const char* name : {"Garden", "Promo", "Street", "Game"})
      engine::SceneCatalog::Register(name, [](engine::Scene&) {});
    player().Boot();
    SceneLoaderBase::StaticAwake();  // not "InitScene": subscribes to the closed notifications only
    player().Step();
  }
  // An instant switch, run to its end.
  std::string Go(const std::string& target) {
    SceneLoaderBase::SwitchToScene(target, TransitionMethod::Tween, 0);
    // Not an ASSERT, because gtest's fatal assertions need a function that returns void.
    EXPECT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 1));
    // The scene that really became active, which differs from the target when an offer takes the
    // switch over.
    return Active();
  }
  std::string Active() const { return engine::SceneManager::GetActiveScene()->name(); }
  std::shared_ptr<ScriptedOffer> Offer(int priority, OfferReply reply = OfferReply::Skipped) {
    auto offer = std::make_shared<ScriptedOffer>(asked, priority, reply);
    SceneLoaderBase::AddOffer(offer);
    return offer;
  }

  Names asked;
};

TEST_F(SceneOfferTest, TheMarkedClassesFillTheRegistryAtItsFirstUse) {
  // Marking must precede the first FindOffer, which fills the registry. The type that is no offer
  // and the one that throws are logged, the empty one is left out, and MarkedOffer still gets in.
  InitializeSceneOfferAttribute::Mark<NotAnOffer>("Tests.NotAnOffer");
  InitializeSceneOfferAttribute::Mark<FailingMarkedOffer>("Tests.FailingMarkedOffer");
  InitializeSceneOfferAttribute::Mark<EmptyMarkedOffer>("Tests.EmptyMarkedOffer");
  InitializeSceneOfferAttribute::Mark<MarkedOffer>("Tests.MarkedOffer");
  EXPECT_NE(SceneLoaderBase::FindOffer<MarkedOffer>(), nullptr);
  EXPECT_EQ(SceneLoaderBase::FindOffer<EmptyMarkedOffer>(), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Offer Tests.NotAnOffer are not ISceneOffer"));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "SceneLoader: create offer"));

  // Too late: the registry is already filled, so this class is neither found nor asked, and the
  // switch asks only the offer with priority 10.
  InitializeSceneOfferAttribute::Mark<LateMarkedOffer>("Tests.LateMarkedOffer");
  EXPECT_EQ(Go("Game"), "Game");
  EXPECT_EQ(marked_asked, Names{"10"});
  EXPECT_EQ(SceneLoaderBase::FindOffer<LateMarkedOffer>(), nullptr);
  marked_asked.clear();
}

TEST_F(SceneOfferTest, TheWalkGoesFromTheHighestPriorityDownUntilAnOfferTakesTheSwitchOver) {
  struct Case {
    const char* name;
    OfferReply top;
    Names expectedAsked;
    const char* loaded;
    std::optional<std::string> suspended;
  };
  const Case cases[] = {
      {"all skip", OfferReply::Skipped, {"80", "40"}, "Game", std::nullopt},
      {"the top one redirects", OfferReply::ShownNoAds, {"80"}, "Promo", "Game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneLoaderBase::RemoveOffers<ScriptedOffer>();
    asked.clear();
    // Added in ascending order, so being asked first is due to the priority and not to the
    // position in which an offer was added.
    Offer(40);
    auto top = Offer(80, c.top);
    if (c.top == OfferReply::ShownNoAds) top->redirect = "Promo";
    EXPECT_EQ(Go("Game"), c.loaded);
    EXPECT_EQ(asked, c.expectedAsked);
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), c.suspended);
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Garden");
    // Removed before going back, so the return trip to "Garden" is neither redirected nor noted,
    // and the next case starts there again.
    SceneLoaderBase::RemoveOffers<ScriptedOffer>();
    Go("Garden");
  }
}

TEST_F(SceneOfferTest, AnAdOfferHoldsTheSwitchCoveredUntilAnAdCloses) {
  const std::pair<const char*, void (*)()> closes[] = {
      {"interstitial", &ADS::AdsInterop::InterstitialClosed},
      {"rewarded", &ADS::AdsInterop::RewardedClosed},
  };
  auto offer = Offer(40, OfferReply::ShowWithAds);
  for (const auto& [name, close] : closes) {
    SCOPED_TRACE(name);
    const std::string from = Active();
    // The first pass ends in "Game", so the second heads for "Street" and still makes a real
    // change of scene.
    const std::string to = from == "Game" ? "Street" : "Game";
    SceneLoaderBase::SwitchToScene(to, TransitionMethod::Tween, 0);
    // Five seconds with no notification: the hold must not time out in this span, and an ad offer
    // leaves no suspended scene.
    player().RunFor(5);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Active(), from);
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), std::nullopt);
    close();
    EXPECT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 1));
    EXPECT_EQ(Active(), to);
  }
}

TEST_F(SceneOfferTest, InvalidOffersLeaveForGoodAndFailingOnesCountAsSkipped) {
  auto invalid = Offer(50);
  invalid->valid = false;
  Offer(70)->fails = true;
  Offer(10);
  EXPECT_EQ(Go("Game"), "Game");
  // 70 throws and the walk still reaches 10, while 50 is dropped without being asked.
  EXPECT_EQ(asked, (Names{"70", "10"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "SceneLoader: offer error"));
  // Becoming valid again does not help, because the walk removed the offer from the list. The
  // failing one stays listed and is asked again.
  invalid->valid = true;
  asked.clear();
  Go("Street");
  EXPECT_EQ(asked, (Names{"70", "10"}));
}

TEST_F(SceneOfferTest, AddingIgnoresEmptyAndListedOffersAndKeepsThePriorityOrder) {
  auto ten = Offer(10);
  Offer(30);
  Offer(20);
  // The same object a second time; a duplicate would show as a second "10" below.
  SceneLoaderBase::AddOffer(ten);
  auto empty = std::make_shared<ScriptedOffer>(asked, 90);
  empty->empty = true;
  OffersManager::AddOffer(empty);
  Go("Game");
  EXPECT_EQ(asked, (Names{"30", "20", "10"}));

  asked.clear();
  OffersManager::RemoveOffer(ten);
  Go("Street");
  EXPECT_EQ(asked, (Names{"30", "20"}));
  // Removes by type: both remaining offers go with this one call.
  OffersManager::RemoveOffer<ScriptedOffer>();
  EXPECT_EQ(OffersManager::Find<ScriptedOffer>(), nullptr);

  // The sign follows the first argument: 1 against 2 gives -1, equal priorities give 0, and 3
  // against 2 gives 1.
  const std::pair<int, int> priorities[] = {{1, 2}, {2, 2}, {3, 2}};
  const int signs[] = {-1, 0, 1};
  for (size_t i = 0; i < 3; ++i) {
    ScriptedOffer x(asked, priorities[i].first), y(asked, priorities[i].second);
    EXPECT_EQ(SceneLoaderBase::SortByPriority(x, y), signs[i]);
  }
}

TEST_F(SceneOfferTest, ASceneOfferShowsItsSceneAtMostOncePerTwoMinutesAfterItWasLeft) {
  auto promo = std::make_shared<PromoOffer>();
  SceneLoaderBase::AddOffer(promo);
  // Leaving a listed scene with internet: the offer's scene instead; the request is suspended.
  EXPECT_EQ(Go("Street"), "Promo");
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "Street");
  // Leaving the offer's scene stamps the time and is not recorded as the previous scene.
  const float leaving = engine::Time::time();
  EXPECT_EQ(Go(*SceneLoaderBase::GetSuspendedSceneName()), "Street");
  const float left = promo->last_show_time;
  EXPECT_GT(left, leaving);
  EXPECT_LT(left, engine::Time::time());
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Garden");
  // Not from unlisted scenes, and not again within 120 s of game time.
  EXPECT_EQ(Go("Garden"), "Garden");
  EXPECT_EQ(Go("Street"), "Street");
  // At tenfold speed 119 s of game time pass in about 12 s, inside the limit of 15. A frame then
  // covers about 0.17 s, so normal speed returns before the 120 s boundary is probed.
  engine::Time::set_timeScale(10);
  ASSERT_TRUE(player().RunUntil([&] { return engine::Time::time() > left + 119; }, 15));
  engine::Time::set_timeScale(1);
  EXPECT_EQ(Go("Garden"), "Garden");
  ASSERT_LT(engine::Time::time(), left + 120);
  EXPECT_EQ(Go("Street"), "Street");
  // Moves the clock past the 120 s, so the next departure from "Garden" shows the offer's scene
  // again.
  player().RunFor(1);
  EXPECT_EQ(Go("Garden"), "Garden");
  EXPECT_EQ(Go("Street"), "Promo");
  // Without internet it never takes a switch over.
  EXPECT_EQ(Go("Garden"), "Garden");
  player().application().internetReachability = engine::NetworkReachability::NotReachable;
  // Puts the last showing far in the past, so the waiting time cannot be what holds the offer back
  // and the missing connection is the reason left.
  promo->last_show_time = -1000;
  EXPECT_EQ(Go("Street"), "Street");
}

TEST_F(SceneOfferTest, ASwitchToAnOffersOwnSceneIsLeftAloneByIt) {
  SceneLoaderBase::AddOffer(std::make_shared<PromoOffer>());
  // "Garden" is one of the offer's scenes, so it would normally step in; as the target is its own
  // scene, it logs an error and lets the switch go on.
  EXPECT_EQ(Go("Promo"), "Promo");
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "You can't call transition to Promo! You must configure offer handler "
                            "in CustomSettings scripts."));
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), std::nullopt);
  EXPECT_FALSE(SceneLoaderBase::TrySetPreviousSceneName("Promo"));
  EXPECT_TRUE(SceneLoaderBase::TrySetPreviousSceneName("Street"));
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Street");
}

TEST_F(SceneOfferTest, ASceneOfferWithoutScenesOrAUsableSceneIsEmptyAndNeverListed) {
  player().application().isDebugBuild = true;
  struct Case {
    const char* name;
    std::set<std::string> scenes;
    std::optional<std::string> own;
    bool empty;
  };
  const Case cases[] = {
      {"no scenes", {}, "Promo", true},        {"no own scene", {"Garden"}, std::nullopt, true},
      {"empty name", {"Garden"}, "", true},    {"None", {"Garden"}, "None", true},
      {"not built", {"Garden"}, "Lost", true}, {"usable", {"Garden"}, "Promo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto offer = std::make_shared<PromoOffer>(c.scenes, c.own);
    EXPECT_EQ(offer->IsEmpty(), c.empty);
    SceneLoaderBase::AddOffer(offer);
    // Compares identity, so a rejected offer must be absent and the usable one must be the very
    // object added.
    EXPECT_EQ(SceneLoaderBase::FindOffer<PromoOffer>() == offer, !c.empty);
  }
  EXPECT_TRUE(log_.Contains(
      LogLevel::Error, "PromoOffer: scene Lost in build not found and offer logic is disabled."));
}

}  // namespace
