// The facade's interstitial rule: every request that shows no ad, except one while an ad is on
// the screen, is answered by a faked close on the next frame; and the ads-on state it keeps.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ManagerGoogle.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/ads/AdsInterop.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/ads/FakeAdsManager.h"
#include "tests/support/PlayerTest.h"

using ads_test::FakeAdsManager;
using engine::LogLevel;
using Kelvo::ADS::AdsInterop;

namespace {

// Checks what becomes of an interstitial request: its answer, the debug lines it leaves, whether
// the fake manager was asked, and when the close event fires. Start makes a fresh run, sets the
// ads preference before the facade is used, and counts close events. The tests then move game time
// forward, because an unforced request is refused until a delay has passed, and play the part of a
// displayed ad by calling the interop's shown and closed events themselves.
class ManagerGoogleInterstitialTest : public testing_support::PlayerTest {
 protected:
  // A fresh run whose facade has not been used yet.
  void Start(std::optional<int> admob_disabled = {},
             engine::RuntimePlatform platform = engine::RuntimePlatform::Android) {
    StartPlayer({.platform = platform});
    // Without a value the key stays absent, which is a case of its own beside 0 and 1.
    if (admob_disabled) engine::PlayerPrefs::SetInt("AdmobDisabled", *admob_disabled);
    Kelvo::KelvoSettings::settings().manager_google_debug = true;
    closes = 0;
    AdsInterop::OnInterstitialClosed += [this] { ++closes; };
    // Cleared last, so that lines logged by the start itself do not enter the counts.
    log_.Clear();
  }
  bool Line(const std::string& text) const {
    // Part of the text is enough: "It not time to show interstitial" also finds the line that goes
    // on with ", now=10".
    return log_.Contains(LogLevel::Debug, "ManagerGoogle Ads\t" + text);
  }
  int closes = 0;
};

TEST_F(ManagerGoogleInterstitialTest, ARefusedShowIsAnsweredByAFakedCloseOnTheNextFrame) {
  struct Case {
    const char* name;
    std::optional<int> admob_disabled;
    float at;                             // seconds of game time
    std::optional<bool> manager_accepts;  // none: no manager
    bool force_show;
    bool shown;
    std::vector<std::string> lines;
  };
  // The ads-off cases wait 40 s so that the delay cannot be what refuses them. An unforced request
  // is too early at 10 s and goes through at 31 s, while a forced one goes through at 10 s but
  // still cannot pass the ads-off state.
  const std::vector<Case> cases = {
      {"ads off", 1, 40, true, false, false, {}},
      {"ads off, forced", 1, 40, true, true, false, {}},
      {"not yet time", {}, 10, true, false, false, {"It not time to show interstitial, now=10"}},
      {"no manager", {}, 31, {}, false, false, {"Try Show interstitial", "Interstitial No Fill"}},
      {"no fill", {}, 31, false, false, false, {"Try Show interstitial", "Interstitial No Fill"}},
      {"shown", {}, 31, true, false, true, {"Try Show interstitial"}},
      {"forced before its time", {}, 10, true, true, true, {"Try Show interstitial"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.admob_disabled);
    std::shared_ptr<FakeAdsManager> manager;
    if (c.manager_accepts) manager = FakeAdsManager::Install(*c.manager_accepts);
    player().RunFor(c.at);

    EXPECT_EQ(ManagerGoogle::ShowInterstitial(false, c.force_show), c.shown);
    // The count is exact, so the ads-off cases must log nothing at all.
    EXPECT_EQ(log_.Count("ManagerGoogle Ads\t"), static_cast<int>(c.lines.size()));
    for (const auto& line : c.lines) EXPECT_TRUE(Line(line)) << line;
    // The close is not raised inside the call, so a caller can finish its own work first. It comes
    // with the next step, and the check after another half second shows that it comes once.
    EXPECT_EQ(closes, 0);
    player().Step();
    EXPECT_EQ(closes, c.shown ? 0 : 1);
    player().RunFor(0.5f);
    EXPECT_EQ(closes, c.shown ? 0 : 1);
    if (manager) {
      // With ads off or before its time, a request must not reach the manager.
      EXPECT_EQ(manager->requests.size(), Line("Try Show interstitial") ? 1u : 0u);
    }
  }
}

TEST_F(ManagerGoogleInterstitialTest, WhileAnInterstitialIsDisplayedARequestOnlyLogsAnError) {
  Start();
  FakeAdsManager::Install();
  player().RunFor(31);
  // The fake only records requests, so the test itself reports the ad as displayed.
  AdsInterop::InterstitialShown();
  ManagerGoogle::ShowInterstitial();
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Interstitial ad already displayed"));
  // True here means that an ad is on the screen, not that this request opened one.
  EXPECT_TRUE(ManagerGoogle::ShowInterstitial(false, true));
  player().RunFor(1);
  EXPECT_EQ(closes, 0);  // the displayed ad's own close comes
}

TEST_F(ManagerGoogleInterstitialTest, ARealCloseRestartsTheDelayAndAFakedOneDoesNot) {
  Start();
  auto manager = FakeAdsManager::Install();
  player().RunFor(31);
  // A faked close (nothing displayed) leaves the delay as it was.
  AdsInterop::InterstitialClosed();
  EXPECT_TRUE(ManagerGoogle::IsInterDelayPassed());

  ASSERT_TRUE(ManagerGoogle::ShowInterstitial(false, false));
  // Shown before closed makes this a real close, so the delay starts again at this moment.
  AdsInterop::InterstitialShown();
  AdsInterop::InterstitialClosed();
  EXPECT_TRUE(Line("Set delay for next show Interstitial"));
  player().RunFor(10);
  EXPECT_FALSE(ManagerGoogle::ShowInterstitial(false, false));
  EXPECT_TRUE(Line("It not time to show interstitial"));
  // Ten seconds after the close was too early; 21 more make 31, and the request goes through. The
  // refused one never reached the manager, hence two requests in all.
  player().RunFor(21);
  EXPECT_TRUE(ManagerGoogle::ShowInterstitial(false, false));
  EXPECT_EQ(manager->requests.size(), 2u);
}

TEST_F(ManagerGoogleInterstitialTest, TheAdsStateComesFromThePreferenceOnDevicesAndInTheEditor) {
  struct Case {
    engine::RuntimePlatform platform;
    std::optional<int> admob_disabled;
    bool enabled;
  };
  using P = engine::RuntimePlatform;
  // Any stored value but 0 switches ads off, as the case with 2 shows. The Linux player does not
  // heed the preference, so ads stay on there even with 1.
  for (const Case& c :
       {Case{P::Android, {}, true}, Case{P::Android, 0, true}, Case{P::Android, 1, false},
        Case{P::Android, 2, false}, Case{P::IPhonePlayer, 1, false},
        Case{P::WindowsEditor, 1, false}, Case{P::LinuxPlayer, 1, true}}) {
    SCOPED_TRACE(testing::Message()
                 << engine::PlatformName(c.platform) << " " << c.admob_disabled.value_or(-1));
    Start(c.admob_disabled, c.platform);
    EXPECT_EQ(ManagerGoogle::IsAdmobEnabled(), c.enabled);
  }
}

TEST_F(ManagerGoogleInterstitialTest, SwitchingAdsThroughTheInteropStoresTheState) {
  Start();
  EXPECT_TRUE(ManagerGoogle::IsAdmobEnabled());
  const int saves = engine::PlayerPrefs::saveCount();
  AdsInterop::EnableAds(false);
  EXPECT_FALSE(ManagerGoogle::IsAdmobEnabled());
  // The default of -1 tells an absent key from a stored 0 or 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AdmobDisabled", -1), 1);
  EXPECT_TRUE(Line("Ads enable changed to False"));
  // The new value can be read at once, but the save is counted only after a step, and there must
  // be exactly one.
  player().Step();
  EXPECT_EQ(engine::PlayerPrefs::saveCount(), saves + 1);
  AdsInterop::EnableAds(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AdmobDisabled", -1), 0);
}

}  // namespace
