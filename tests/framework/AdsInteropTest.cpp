// The ads interop: requests, notifications, the ordered views during full-screen ads, listeners.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/ads/AdsInterop.h"
#include "framework/views/OrderedViewsManager.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::ADS;
using engine::LogLevel;

namespace {

// Drives the static ads interop from both sides: as the game that requests ads and as the provider
// that reports them shown or closed. A recording manager notes which requests reach it, a
// recording view notes whether ordered views are visible, and listeners append the events they
// hear to a list. Manager, listeners and flags are shared static state, so tests that loop over
// cases either start a new player for each or remove what they added. A full-screen ad runs
// through show, shown and closed in that order.
std::string Flag(bool b) { return b ? "true" : "false"; }

// Writes each request down as text, so a test can compare the exact calls in order. The accept
// switch decides what the show and hide requests return; InitAds and SetConsent return nothing and
// are unaffected by it.
struct TestManager : IAdsManager {
  void InitAds(bool ads_enabled) override { calls.push_back("InitAds " + Flag(ads_enabled)); }
  bool ShowAd(AdType type) override {
    calls.push_back("ShowAd " + EnumName(type));
    return accept;
  }
  bool HideAd(AdType type) override {
    calls.push_back("HideAd " + EnumName(type));
    return accept;
  }
  bool IsAdLoaded(AdType) override { return accept; }
  void SetConsent(bool consent) override { calls.push_back("SetConsent " + Flag(consent)); }
  std::vector<std::shared_ptr<IAdStatus>> GetStatus(AdType) override { return {}; }

  bool accept = true;
  std::vector<std::string> calls;
};

// Starts out invisible, so a true value proves that the views manager has told it so. The counter
// tells a repeated notification from none.
struct Banner : IOrderedView {
  void OnVisibilityChanged(bool v) override {
    visible = v;
    ++calls;
  }
  bool visible = false;
  int calls = 0;
};

class AdsInteropTest : public testing_support::PlayerTest {
 protected:
  // Adding the view notifies it at once that it is visible, which accounts for one call before a
  // test does anything.
  AdsInteropTest() { OrderedViewsManager::AddView(&banner, 1); }

  // Every event of the interop, recorded by name.
  void HearAll() {
    AdsInterop::OnShowBannerAd += [this](bool b) { heard.push_back("ShowBanner " + Flag(b)); };
    AdsInterop::OnHideBannerAd += [this] { heard.push_back("HideBanner"); };
    AdsInterop::OnShowNativeAd += [this](bool b) { heard.push_back("ShowNative " + Flag(b)); };
    AdsInterop::OnHideNativeAd += [this] { heard.push_back("HideNative"); };
    AdsInterop::OnInterstitialShown += [this] { heard.push_back("InterstitialShown"); };
    AdsInterop::OnInterstitialClosed += [this] { heard.push_back("InterstitialClosed"); };
    AdsInterop::OnRewardedShown += [this] { heard.push_back("RewardedShown"); };
    AdsInterop::OnRewardedCompleted += [this] { heard.push_back("RewardedCompleted"); };
    AdsInterop::OnRewardedClosed += [this] { heard.push_back("RewardedClosed"); };
    // This one is a plain handler value and not an event with +=, so the listener is added to the
    // present value and stored back; assigning it alone would drop earlier ones.
    AdsInterop::OnAdsEnabled =
        AdsInterop::OnAdsEnabled + [this](bool b) { heard.push_back("AdsEnabled " + Flag(b)); };
  }

  // The interop and the test share the manager, so its recorded calls can be read after a request
  // has gone through.
  std::shared_ptr<TestManager> Install(bool accept) {
    auto manager = std::make_shared<TestManager>();
    manager->accept = accept;
    AdsInterop::manager = manager;
    return manager;
  }

  Banner banner;
  std::vector<std::string> heard;
};

// One row for a request: how to make it, the single call the manager should see, the events raised
// if it is accepted, and whether acceptance hides the ordered views.
struct Request {
  const char* name;
  std::function<void()> call;
  const char* managerCall;
  std::vector<std::string> heardOnSuccess;
  bool hidesViews;
};

// The two full-screen requests expect no event of their own even when accepted, because shown and
// closed are reported later by separate calls. They are also the only rows that hide the views.
const std::vector<Request> kRequests = {
    {"ShowBannerAd",
     [] { AdsInterop::ShowBannerAd(true); },
     "ShowAd Small",
     {"ShowBanner true"},
     false},
    {"HideBannerAd", [] { AdsInterop::HideBannerAd(); }, "HideAd Small", {"HideBanner"}, false},
    {"ShowNativeAd",
     [] { AdsInterop::ShowNativeAd(false); },
     "ShowAd Native",
     {"ShowNative false"},
     false},
    {"HideNativeAd", [] { AdsInterop::HideNativeAd(); }, "HideAd Native", {"HideNative"}, false},
    {"ShowInterstitialAd",
     [] { AdsInterop::ShowInterstitialAd(); },
     "ShowAd Interstitial",
     {},
     true},
    {"ShowRewarded", [] { AdsInterop::ShowRewarded(); }, "ShowAd Rewarded", {}, true},
    {"InitialiseAds", [] { AdsInterop::InitialiseAds(true); }, "InitAds true", {}, false},
    {"SetConsent", [] { AdsInterop::SetConsent(false); }, "SetConsent false", {}, false},
};

TEST_F(AdsInteropTest, WithoutAManagerRequestsDoNothing) {
  HearAll();
  EXPECT_FALSE(AdsInterop::ShowInterstitialAd());
  EXPECT_FALSE(AdsInterop::ShowRewarded());
  // Runs through the whole table again, so banners, native ads, initialisation and consent are
  // also tried with no manager to answer.
  for (const auto& r : kRequests) r.call();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(banner.visible);
  EXPECT_EQ(banner.calls, 1);  // only its own registration
}

TEST_F(AdsInteropTest, RequestsReachTheManagerAndRaiseOnlyWhenItAccepts) {
  for (bool accept : {true, false}) {
    for (const auto& r : kRequests) {
      SCOPED_TRACE(std::string(r.name) + (accept ? " accepted" : " refused"));
      // A new player clears the listeners and views left by the previous row. Without that,
      // HearAll would subscribe again on top and each event would be recorded several times; for
      // the same reason the banner must be added anew.
      StartPlayer();
      OrderedViewsManager::AddView(&banner, 1);
      heard.clear();
      HearAll();
      auto manager = Install(accept);
      r.call();
      EXPECT_EQ(manager->calls, std::vector<std::string>{r.managerCall});
      EXPECT_EQ(heard, accept ? r.heardOnSuccess : std::vector<std::string>{});
      // The banner is hidden only if the request is a full-screen one and the manager took it. A
      // refused interstitial must leave it visible, since no close would follow to bring it back.
      EXPECT_EQ(banner.visible, !(accept && r.hidesViews));
    }
  }
  Install(true);
  EXPECT_TRUE(AdsInterop::ShowInterstitialAd());
  EXPECT_TRUE(AdsInterop::ShowRewarded());
}

TEST_F(AdsInteropTest, AFullScreenAdHidesTheViewsUntilItCloses) {
  // The event and the flag are references to the interop's own statics, so the checks below see
  // their present state and not a copy made when the table was built.
  struct Case {
    const char* name;
    bool (*show)();
    void (*shown)();
    void (*closed)();
    const EventAccessor<>& onClosed;
    bool& flag;
  };
  std::vector<Case> cases = {
      {"interstitial", &AdsInterop::ShowInterstitialAd, &AdsInterop::InterstitialShown,
       &AdsInterop::InterstitialClosed, AdsInterop::OnInterstitialClosed,
       AdsInterop::interstitial_shown},
      {"rewarded", &AdsInterop::ShowRewarded, &AdsInterop::RewardedShown,
       &AdsInterop::RewardedClosed, AdsInterop::OnRewardedClosed, AdsInterop::rewarded_shown},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Install(true);
    std::optional<bool> flagSeen, bannerSeen;
    // Kept in a variable so that the same listener can be removed at the end of the pass; it
    // refers to locals that do not outlive it.
    Listener<> listener = [&] {
      flagSeen = c.flag;
      bannerSeen = banner.visible;
    };
    c.onClosed += listener;

    ASSERT_TRUE(c.show());
    // The views go as soon as the request is accepted, before the provider reports the ad as shown
    // and the flag is raised.
    EXPECT_FALSE(banner.visible);
    c.shown();
    EXPECT_TRUE(c.flag);
    c.closed();
    // The close event comes before the clean-up: the listener still finds the flag set and the
    // banner hidden, and only afterwards are both reversed.
    EXPECT_EQ(flagSeen, true);  // a real close
    EXPECT_EQ(bannerSeen, false);
    EXPECT_FALSE(c.flag);
    EXPECT_TRUE(banner.visible);

    // The facade's close after a refused show.
    c.closed();
    // The event is raised this time too, but with the flag down. That is how a listener can tell
    // an ad that was really seen from one that never appeared.
    EXPECT_EQ(flagSeen, false);
    EXPECT_TRUE(banner.visible);
    c.onClosed -= listener;
  }
}

TEST_F(AdsInteropTest, AThrowingListenerIsLoggedAndTheLaterOnesStillRun) {
  // Each raise goes through the full sequence its event needs, so the closed cases also show that
  // the clean-up after a failing listener takes place.
  struct Case {
    const char* name;
    std::function<void(Listener<>)> subscribe;
    std::function<void()> raise;
  };
  std::vector<Case> cases = {
      {"interstitial closed", [](Listener<> l) { AdsInterop::OnInterstitialClosed += l; },
       [] {
         AdsInterop::ShowInterstitialAd();
         AdsInterop::InterstitialShown();
         AdsInterop::InterstitialClosed();
       }},
      {"rewarded closed", [](Listener<> l) { AdsInterop::OnRewardedClosed += l; },
       [] {
         AdsInterop::ShowRewarded();
         AdsInterop::RewardedShown();
         AdsInterop::RewardedClosed();
       }},
      {"rewarded completed", [](Listener<> l) { AdsInterop::OnRewardedCompleted += l; },
       [] { AdsInterop::RewardedCompleted(); }},
      {"hide native (open list)", [](Listener<> l) { AdsInterop::OnHideNativeAd += l; },
       [] { AdsInterop::HideNativeAd(); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlayer();
    log_.Clear();
    OrderedViewsManager::AddView(&banner, 1);
    Install(true);
    std::vector<std::string> ran;
    // The thrower stands second of four, so there is a listener before it and two after it whose
    // calls can be checked.
    c.subscribe([&] { ran.push_back("first"); });
    c.subscribe([&] {
      ran.push_back("thrower");
      throw std::runtime_error("listener broke");
    });
    c.subscribe([&] { ran.push_back("loader"); });
    c.subscribe([&] { ran.push_back("pause"); });
    c.raise();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "thrower", "loader", "pause"}));
    EXPECT_TRUE(log_.Contains(LogLevel::Exception, "AdsInterop"));
    EXPECT_TRUE(log_.Contains(LogLevel::Exception, "listener broke"));
    // An exception in a listener must not skip the end of a close. Otherwise the flag would stay
    // set and the banner would remain hidden after the ad had gone.
    EXPECT_FALSE(AdsInterop::interstitial_shown);
    EXPECT_FALSE(AdsInterop::rewarded_shown);
    EXPECT_TRUE(banner.visible);
  }
}

TEST_F(AdsInteropTest, SafeEventsPassTheirArgumentsUnchanged) {
  // Nobody subscribed: nothing is made or raised.
  AdsInterop::RefreshBannerAd(AdPosition::Top_Left, AdSize::Standard_banner_320x50);
  AdsInterop::EnableAds(true);
  AdsInterop::SetStatus(AdType::Small, "x", true);
  // Calling the events above must leave the handler empty and not put anything in its place.
  EXPECT_EQ(AdsInterop::OnRefreshBannerAd, nullptr);

  // Banner and native refreshes go to separate lists, so a call that raised the wrong one of the
  // two would show up.
  std::vector<std::pair<AdPosition, std::optional<AdSize>>> banner_refreshes, native_refreshes;
  std::vector<std::string> statuses;
  AdsInterop::OnRefreshBannerAd =
      AdsInterop::OnRefreshBannerAd +
      [&](AdPosition p, std::optional<AdSize> s) { banner_refreshes.emplace_back(p, s); };
  AdsInterop::OnRefreshNativeAd =
      AdsInterop::OnRefreshNativeAd +
      [&](AdPosition p, std::optional<AdSize> s) { native_refreshes.emplace_back(p, s); };
  AdsInterop::AdStatusChanged status = [&](AdType t, const std::string& label, bool available) {
    statuses.push_back(EnumName(t) + " " + label + " " + Flag(available));
  };
  AdsInterop::OnStatusChanged = AdsInterop::OnStatusChanged + status;
  HearAll();

  AdsInterop::RefreshBannerAd(AdPosition::Bottom_Left, AdSize::Large_banner_320x100);
  AdsInterop::RefreshBannerAd(AdPosition::Undefined, std::nullopt);
  AdsInterop::RefreshNativeAd(AdPosition::Middle_Right, AdSize(330, 120));
  AdsInterop::EnableAds(false);
  // The same call is made once with no manager and once with one that refuses. Both must raise the
  // event, as the two entries expected below show, so this notification does not depend on a
  // manager.
  Install(false);
  AdsInterop::EnableAds(false);
  AdsInterop::SetStatus(AdType::Rewarded, "provider-a", true);

  using Refresh = std::pair<AdPosition, std::optional<AdSize>>;
  // The missing size has to arrive as missing and not be replaced by a default, and the calls made
  // before subscribing must not turn up.
  EXPECT_EQ(banner_refreshes,
            (std::vector<Refresh>{{AdPosition::Bottom_Left, AdSize::Large_banner_320x100},
                                  {AdPosition::Undefined, std::nullopt}}));
  EXPECT_EQ(native_refreshes, (std::vector<Refresh>{{AdPosition::Middle_Right, AdSize(330, 120)}}));
  EXPECT_EQ(heard, (std::vector<std::string>{"AdsEnabled false", "AdsEnabled false"}));
  EXPECT_EQ(statuses, std::vector<std::string>{"Rewarded provider-a true"});
}

TEST_F(AdsInteropTest, SubscribingIsSafeFromAnyThread) {
  constexpr int kThreads = 8, kEach = 200;
  std::atomic<int> calls{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        // Made afresh on each pass, so the removal below takes away just this one and not another
        // listener with the same code.
        Listener<> listener = [&] { ++calls; };
        AdsInterop::OnRewardedClosed += listener;
        // Odd passes undo their own subscription: of 200 listeners a thread adds, 100 remain.
        if (i % 2) AdsInterop::OnRewardedClosed -= listener;
      }
    });
  }
  for (int i = 0; i < 50; ++i) AdsInterop::RewardedClosed();  // raising meanwhile is fine
  for (auto& t : threads) t.join();
  // Reset only after the threads have joined, because the raises made meanwhile counted an
  // unpredictable number of listeners. One more raise then counts those that remain: 8 * 200 / 2 =
  // 800.
  calls = 0;
  AdsInterop::RewardedClosed();
  EXPECT_EQ(calls, kThreads * kEach / 2);
}

}  // namespace
