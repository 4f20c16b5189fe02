// The general interstitial request: the channel policies' channels and test switches take it,
// every other channel writes its debug line and, on Android with ads, asks the layer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/utils/EnumNames.h"
#include "publisher/DrumlinSdk.h"
#include "tests/publisher/PublisherLayer.h"
#include "tests/support/PlayerTest.h"

using engine::LogLevel;
using engine::RuntimePlatform;
using publisher_test::PublisherLayer;

namespace {

// Both helpers judge a request by its traces: the VM's call record and the captured log.
class DrumlinSdkInterstitialTest : public testing_support::PlayerTest {
 protected:
  // Matched by name, because the wake leaves its own calls such as getSdkType in the same record.
  // Rows that expect no request follow rows that made one, so the record has to start empty with
  // each new player.
  static bool LayerAsked() {
    for (const auto& name : PublisherLayer::Calls())
      if (name == "showInterstitialAd") return true;
    return false;
  }
  bool DebugLine() const {
    return log_.Contains(LogLevel::Debug, "<color=#00FFFFFF>Interstitial</color>");
  }
};

TEST_F(DrumlinSdkInterstitialTest, RoutingByPlatformBuildAndChannel) {
  // The two expectations are independent: OPPO with DEBUG_LOG off asks the layer without a line,
  // and OPPO on LinuxPlayer writes the line without asking.
  struct Case {
    RuntimePlatform platform;
    std::optional<bool> no_ads;  // none: no publisher layer
    AdSdkType channel;
    bool test_tollvane = false;
    bool test_kdt = false;
    bool debug_log = true;
    bool asked;
    bool line;
  };
  std::vector<Case> cases;
  // Two rows for each of six channels, which differ only in no_ads: that answer alone turns the
  // layer call off, while the line is written either way.
  for (AdSdkType channel : {AdSdkType::NONE, AdSdkType::OPPO, AdSdkType::VIVO, AdSdkType::MI,
                            AdSdkType::HUAWEI, AdSdkType::PANGOLIN}) {
    cases.push_back({.platform = RuntimePlatform::Android,
                     .no_ads = false,
                     .channel = channel,
                     .asked = true,
                     .line = true});
    cases.push_back({.platform = RuntimePlatform::Android,
                     .no_ads = true,
                     .channel = channel,
                     .asked = false,
                     .line = true});
  }
  // With ads on Android these would reach the layer if the channel did not matter; neither trace
  // may appear.
  for (AdSdkType channel : {AdSdkType::QUIMBO, AdSdkType::TOLLVANE, AdSdkType::KDT})
    cases.push_back({.platform = RuntimePlatform::Android,
                     .no_ads = false,
                     .channel = channel,
                     .asked = false,
                     .line = false});
  // The first two rows set a test switch on VIVO and PANGOLIN, channels that do ask the layer
  // above, so the switch alone must account for the silence. Rows without a layer carry NONE,
  // since nothing would tell the bridge a channel.
  const std::vector<Case> more = {
      {.platform = RuntimePlatform::Android,
       .no_ads = false,
       .channel = AdSdkType::VIVO,
       .test_tollvane = true,
       .asked = false,
       .line = false},
      {.platform = RuntimePlatform::Android,
       .no_ads = false,
       .channel = AdSdkType::PANGOLIN,
       .test_kdt = true,
       .asked = false,
       .line = false},
      {.platform = RuntimePlatform::Android,
       .no_ads = false,
       .channel = AdSdkType::OPPO,
       .debug_log = false,
       .asked = true,
       .line = false},
      {.platform = RuntimePlatform::Android,
       .no_ads = {},
       .channel = AdSdkType::NONE,
       .asked = false,
       .line = true},
      {.platform = RuntimePlatform::LinuxPlayer,
       .no_ads = false,
       .channel = AdSdkType::OPPO,
       .asked = false,
       .line = true},
      {.platform = RuntimePlatform::WindowsEditor,
       .no_ads = {},
       .channel = AdSdkType::NONE,
       .asked = false,
       .line = true},
  };
  cases.insert(cases.end(), more.begin(), more.end());

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::PlatformName(c.platform)) + " " +
                 (c.no_ads ? (*c.no_ads ? "no-ads" : "ads") : "no layer") + " " +
                 Kelvo::EnumName(c.channel) + (c.test_tollvane ? " TEST_TOLLVANE" : "") +
                 (c.test_kdt ? " TEST_KDT" : "") + (c.debug_log ? "" : " DEBUG_LOG off"));
    // Replaces the previous row's player, so that this row's bridge is the first one of its run
    // and not a duplicate.
    StartPlayer({.platform = c.platform});
    // Tests whether a value is present, not the value itself: a row with no_ads = false still
    // installs the layer. It has to be in place before AddComponent, because the bridge asks for
    // its channel while it wakes.
    if (c.no_ads)
      PublisherLayer{.no_ads = *c.no_ads, .sdk_type = Kelvo::EnumName(c.channel)}.Install();
    auto* bridge = engine::GameObject::Create("Bridge")->AddComponent<DrumlinSdk>();
    // The switches are set after the wake and still count, as the request reads them. The log is
    // cleared last, so that only lines of the request itself are checked.
    bridge->TEST_TOLLVANE = c.test_tollvane;
    bridge->TEST_KDT = c.test_kdt;
    bridge->DEBUG_LOG = c.debug_log;
    log_.Clear();

    DrumlinSdk::Instance()->ShowInterstitial();
    EXPECT_EQ(LayerAsked(), c.asked);
    EXPECT_EQ(DebugLine(), c.line);
  }
}

// The layer throws from showInterstitialAd. Neither call may let that escape, and a count of 2
// shows that the second request reached the layer again after the first had failed.
TEST_F(DrumlinSdkInterstitialTest, AFailingLayerCallIsLoggedAndEndsOnlyThatRequest) {
  PublisherLayer{.sdk_type = "OPPO", .show_fails = true}.Install();
  auto* bridge = engine::GameObject::Create("Bridge")->AddComponent<DrumlinSdk>();
  bridge->ShowInterstitial();
  bridge->ShowInterstitial();
  EXPECT_EQ(log_.Count("no interstitial"), 2);
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "DrumlinSdk"));
}

}  // namespace
