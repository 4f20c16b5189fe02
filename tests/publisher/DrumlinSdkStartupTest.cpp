// The wake of the bridge and the ads centre: one of each for the process, and the channel identity
// the bridge learns from the publisher layer, also when the layer is absent or fails.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "platform/java/AndroidDevice.h"
#include "publisher/ADS_Center.h"
#include "publisher/DrumlinSdk.h"
#include "tests/publisher/PublisherLayer.h"
#include "tests/support/PlayerTest.h"

using engine::LogLevel;
using engine::RuntimePlatform;
using publisher_test::PublisherLayer;
using Calls = std::vector<std::string>;

namespace {

class DrumlinSdkStartupTest : public testing_support::PlayerTest {
 protected:
  // AddComponent runs the wake before it returns, so callers can check the result at once without
  // stepping a frame. A layer or manifest value has to be set before this call.
  static DrumlinSdk* Wake() {
    return engine::GameObject::Create("Bridge")->AddComponent<DrumlinSdk>();
  }
};

// With nothing to answer isNoAds, the bridge takes the failure as a no-ads build on each of the
// four platforms. They differ in what follows: on Android start-up stops at the channel lookup,
// elsewhere it carries on to the package name.
TEST_F(DrumlinSdkStartupTest, WithoutThePublisherLayerTheBuildIsANoAdsBuildOfNoChannel) {
  struct Case {
    RuntimePlatform platform;
    bool start_up_ends_at_the_channel;  // on Android the channel lookup finds no name
  };
  for (const Case c :
       {Case{RuntimePlatform::Android, true}, Case{RuntimePlatform::LinuxPlayer, false},
        Case{RuntimePlatform::WindowsEditor, false}, Case{RuntimePlatform::IPhonePlayer, false}}) {
    SCOPED_TRACE(engine::PlatformName(c.platform));
    StartPlayer({.platform = c.platform});
    // The log belongs to the fixture and outlives each player, so lines of an earlier platform
    // would otherwise satisfy the checks below.
    log_.Clear();
    DrumlinSdk* bridge = Wake();
    EXPECT_EQ(DrumlinSdk::Instance(), bridge);
    EXPECT_TRUE(DrumlinSdk::IsNoAds());
    EXPECT_EQ(bridge->CurrentSdkType(), AdSdkType::NONE);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "catched a exception !!! isNoAds=true"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "isNoAds=True"));
    EXPECT_EQ(log_.Contains("try getSdkType Failed"), c.start_up_ends_at_the_channel);
    EXPECT_EQ(log_.Contains(LogLevel::Exception, "Requested value '' was not found"),
              c.start_up_ends_at_the_channel);
    // The package name is set after the channel, which makes it the mark of how far start-up got:
    // empty on Android here, filled on the other three.
    EXPECT_EQ(bridge->packageName.empty(), c.start_up_ends_at_the_channel);
    EXPECT_TRUE(DrumlinSdk::serviceId.empty());
  }
}

// Each row sets what the layer and the manifest answer, then checks the identity, the exact calls
// and whether start-up went past the channel.
TEST_F(DrumlinSdkStartupTest, TheChannelIdentityComesFromTheLayerInItsOrder) {
  struct Case {
    const char* name;
    PublisherLayer layer;
    // SDK_TYPE in the manifest; none leaves the meta-data unset.
    std::optional<std::string> meta_sdk_type;
    bool no_ads;
    AdSdkType type;
    // Compared as a whole, so a changed order or one extra call fails the row.
    Calls calls;
    bool start_up_ended;  // before the package name
    std::string service_id;
  };
  const Calls identity{"isNoAds", "getSdkType"};
  const Calls with_service{"isNoAds", "getSdkType", "getServiceId"};
  // An empty optional in the layer makes that call throw; it does not stand for an empty name. The
  // manifest is a fallback for no-ads builds only: with getSdkType failing and MI in the manifest,
  // the no-ads row ends as MI, while the last row, with ads, ends as NONE and stops start-up.
  const std::vector<Case> cases = {
      {"a channel with ads", {.sdk_type = "VIVO"}, {}, false, AdSdkType::VIVO, identity, false, ""},
      {"a server-controlled channel asks for its service id",
       {.sdk_type = "TOLLVANE", .service_id = "77"},
       {},
       false,
       AdSdkType::TOLLVANE,
       with_service,
       false,
       "77"},
      {"a no-ads build asks for no service id",
       {.no_ads = true, .sdk_type = "KDT"},
       {},
       true,
       AdSdkType::KDT,
       identity,
       false,
       ""},
      {"a failing no-ads answer makes a no-ads build",
       {.no_ads = {}, .sdk_type = "OPPO"},
       {},
       true,
       AdSdkType::OPPO,
       identity,
       false,
       ""},
      {"a no-ads build falls back to the manifest",
       {.no_ads = true, .sdk_type = {}},
       "MI",
       true,
       AdSdkType::MI,
       identity,
       false,
       ""},
      {"a no-ads build without the manifest value",
       {.no_ads = true, .sdk_type = {}},
       {},
       true,
       AdSdkType::NONE,
       identity,
       true,
       ""},
      {"the channel name's case counts",
       {.sdk_type = "vivo"},
       {},
       false,
       AdSdkType::NONE,
       identity,
       true,
       ""},
      {"a number is no channel name",
       {.sdk_type = "2"},
       {},
       false,
       AdSdkType::NONE,
       identity,
       true,
       ""},
      {"a failing channel answer with ads",
       {.sdk_type = {}},
       "MI",
       false,
       AdSdkType::NONE,
       identity,
       true,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: first the new player, then the layer and the manifest, and the wake last,
    // since it reads both.
    StartPlayer();
    c.layer.Install();
    if (c.meta_sdk_type)
      platform::java::AndroidDevice::SetMetaData({{{"SDK_TYPE", *c.meta_sdk_type}}});
    DrumlinSdk* bridge = Wake();
    EXPECT_EQ(DrumlinSdk::IsNoAds(), c.no_ads);
    EXPECT_EQ(bridge->CurrentSdkType(), c.type);
    EXPECT_EQ(PublisherLayer::Calls(), c.calls);
    EXPECT_EQ(bridge->packageName.empty(), c.start_up_ended);
    EXPECT_EQ(DrumlinSdk::serviceId, c.service_id);
    // Holds in the rows where start-up ended early too: the bridge is registered even when it has
    // no channel.
    EXPECT_EQ(DrumlinSdk::Instance(), bridge);
  }
}

// The value is looked up at each call, not remembered from the wake: the same bridge answers an
// empty string first and HUAWEI once the manifest has it. A missing key gives an empty string, not
// an error.
TEST_F(DrumlinSdkStartupTest, ManifestMetaDataIsReadOnlyWhereTheAppHasIt) {
  PublisherLayer{}.Install();
  DrumlinSdk* bridge = Wake();
  EXPECT_EQ(bridge->getMetaDataInCurrentActivity("SDK_TYPE"), "");
  platform::java::AndroidDevice::SetMetaData({{{"SDK_TYPE", "HUAWEI"}}});
  EXPECT_EQ(bridge->getMetaDataInCurrentActivity("SDK_TYPE"), "HUAWEI");
  EXPECT_EQ(bridge->getMetaDataInCurrentActivity("OTHER"), "");
}

// The layer is installed once and the player is kept across the scene loads, so the call record
// covers the whole run and shows whether a later bridge asked again.
class BridgeSceneTest : public DrumlinSdkStartupTest {
 protected:
  BridgeSceneTest() {
    // The launch scene as a scene editor would set it up.
    engine::SceneCatalog::Register("Launch", [](engine::Scene&) {
      // Runs at every load of Launch, so the second load creates another bridge and another centre
      // beside the surviving ones.
      engine::GameObject::Create("Bridge")->AddComponent<DrumlinSdk>()->DEBUG_LOG = false;
      engine::GameObject::Create("AdsCenter")->AddComponent<ADS_Center>();
    });
    // An empty scene to leave Launch for; what is still there afterwards has outlived its scene.
    engine::SceneCatalog::Register("Map", [](engine::Scene&) {});
    PublisherLayer{.sdk_type = "VIVO"}.Install();
  }
  void Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    player().Step();
    player().Step();  // a destroyed second object is gone at the end of its first frame
  }
  static int Count(const std::string& method) {
    int n = 0;
    for (const auto& name : PublisherLayer::Calls()) n += name == method;
    return n;
  }
};

TEST_F(BridgeSceneTest, TheFirstBridgeStaysForTheProcessAndASecondOneDestroysItself) {
  Load("Launch");
  DrumlinSdk* first = DrumlinSdk::Instance();
  ASSERT_NE(first, nullptr);
  // The scene names the object "Bridge"; the bridge renames it on waking. The layer's messages are
  // addressed to an object of this name.
  EXPECT_EQ(first->gameObject()->name(), "DrumlinSdk");
  EXPECT_EQ(first->CurrentSdkType(), AdSdkType::VIVO);

  Load("Map");
  EXPECT_EQ(DrumlinSdk::Instance(), first);
  Load("Launch");
  EXPECT_EQ(DrumlinSdk::Instance(), first);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<DrumlinSdk>(true).size(), 1u);
  EXPECT_EQ(Count("isNoAds"), 1);  // the identity is learnt once
}

TEST_F(BridgeSceneTest, TheFirstAdsCentreStaysForTheProcessWithItsFlag) {
  Load("Launch");
  engine::Ref<ADS_Center> first = ADS_Center::Instance;
  ASSERT_TRUE(first);
  // Set on the first centre only, so that reading it back after the reload shows that the same
  // centre, state included, is still the instance.
  first->isShowNative = true;
  Load("Map");
  EXPECT_EQ(ADS_Center::Instance, first);
  Load("Launch");
  EXPECT_EQ(ADS_Center::Instance, first);
  EXPECT_TRUE(ADS_Center::Instance->isShowNative);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<ADS_Center>(true).size(), 1u);
  // The later centre's object stays with its scene.
  int centres = 0;
  // One centre component but two objects of this name: the first one, kept across scenes, and the
  // one from the second load, which lost only its component.
  for (const engine::GameObject* go : engine::GameObject::AllObjects())
    centres += go->name() == "AdsCenter";
  EXPECT_EQ(centres, 2);
}

}  // namespace
