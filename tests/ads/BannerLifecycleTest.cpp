// The banner lifecycles as fade receivers and ordered views: one per class, hidden when the
// screen darkens, decided again for the scene when it is fully visible, yielding to views above.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/ManagerGoogle.h"
#include "ads/SmallBannerLifecycle.h"
#include "ads/core/NativeBannerAdLifecycle.h"
#include "ads/core/SmallBannerAdLifecycle.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/ads/AdsInterop.h"
#include "framework/fade/ServiceFade.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/views/OrderedViewsManager.h"
#include "tests/ads/FakeAdsManager.h"
#include "tests/support/PlayerTest.h"

using ads_test::FakeAdsManager;
using Kelvo::ServiceFade;
using Kelvo::ADS::AdPosition;
using Kelvo::ADS::AdsInterop;
using Kelvo::ADS::AdSize;
using Kelvo::ADS::SmallBannerLifecycle;
using Kelvo::ADS::Core::NativeBannerAdLifecycle;
using Kelvo::ADS::Core::SmallBannerAdLifecycle;
using Requests = std::vector<std::string>;
using Refresh = std::pair<AdPosition, std::optional<AdSize>>;

namespace {

// Drives the small and native banner lifecycles through fades, scene loads and ordered views, and
// reads the outcome from the fake manager's request list and the recorded refresh events. The
// fixture starts a run, registers empty scenes, installs the fake manager and listens for
// refreshes; a test calls Start again when it needs a fresh run or another platform. SwitchTo
// plays one whole scene change, and GameLifecycle makes the lifecycle that the game itself would
// use. Panel is a view that ignores its own visibility and serves only to cover a banner.
class Panel : public Kelvo::IOrderedView {
 public:
  void OnVisibilityChanged(bool) override {}
};

class BannerLifecycleTest : public testing_support::PlayerTest {
 protected:
  // Each test begins with an Android run already started; a test that calls Start again works with
  // the new run's manager.
  BannerLifecycleTest() { Start(); }
  void Start(engine::RuntimePlatform platform = engine::RuntimePlatform::Android) {
    StartPlayer({.platform = platform});
    for (const char* scene : {"InitScene", "MainMenu", "Map", "Game2", "Game3", "GameOver"})
      engine::SceneCatalog::Register(scene, [](engine::Scene&) {});
    manager = FakeAdsManager::Install();
    // Start can run several times in one test, and refreshes of an earlier run must not count in
    // the next.
    refreshes.clear();
    // Added to the handlers already present instead of replacing them, so the code under test
    // keeps its own.
    AdsInterop::OnRefreshBannerAd =
        AdsInterop::OnRefreshBannerAd +
        [this](AdPosition pos, std::optional<AdSize> size) { refreshes.emplace_back(pos, size); };
  }
  // A scene switch as the fade screen tells it.
  void SwitchTo(const std::string& scene) {
    // The load lies between the two fade events: the first hides the banner while the old scene is
    // still there, and the second decides with the new scene loaded. The step gives the load a
    // frame to take effect.
    ServiceFade::CallEventBeganToGetDark();
    engine::SceneManager::LoadScene(scene);
    player().Step();
    ServiceFade::CallEventBecameFullyVisible();
  }
  // The game's lifecycle, made as at start-up.
  static SmallBannerLifecycle& GameLifecycle() {
    SmallBannerLifecycle::StaticAwake();
    // The cast relies on StaticAwake having put a SmallBannerLifecycle into the facade's slot.
    return static_cast<SmallBannerLifecycle&>(*ManagerGoogle::small_banner_lifecycle);
  }

  std::shared_ptr<FakeAdsManager> manager;
  std::vector<Refresh> refreshes;
};

TEST_F(BannerLifecycleTest, TheFirstLifecycleOfEachKindRegistersAndReceivesTheFades) {
  SmallBannerLifecycle small;
  SmallBannerLifecycle second;
  NativeBannerAdLifecycle native;
  EXPECT_EQ(ManagerGoogle::small_banner_lifecycle, &small);
  EXPECT_EQ(ManagerGoogle::native_banner_lifecycle, &native);
  ServiceFade::AddReceiver(&second);  // equal to the listed one of its class
  { NativeBannerAdLifecycle other_native; }
  ServiceFade::CallEventBeganToGetDark();
  // One hide for each kind: `second` was not listed beside its equal, and deleting the other
  // native lifecycle did not take the first one off the receivers.
  EXPECT_EQ(manager->requests, (Requests{"hide Small", "hide Native"}));
}

TEST_F(BannerLifecycleTest, ADeletedLifecycleLeavesOnlyItsOwnPlaces) {
  SmallBannerLifecycle& registered = GameLifecycle();
  SwitchTo("Game2");
  ASSERT_TRUE(registered.IsVisible());
  {
    SmallBannerLifecycle unregistered;
    unregistered.Show();  // refused by the ordered views: the registered one is listed
  }
  manager->requests.clear();
  // Still the fade receiver and still among the ordered views.
  Panel panel;
  Kelvo::OrderedViewsManager::AddView(&panel, 0);
  EXPECT_EQ(manager->requests, Requests{"hide Small"});
  Kelvo::OrderedViewsManager::RemoveView(&panel);
  ServiceFade::CallEventBeganToGetDark();
  // The panel hides the banner, its removal shows it again, and the fade hides it once more. A
  // missing entry would mean that the deleted lifecycle had taken the registered one's place with
  // it.
  EXPECT_EQ(manager->requests, (Requests{"hide Small", "show Small", "hide Small"}));

  { NativeBannerAdLifecycle native; }
  // This one did hold the slot, which was free when it was made, so its deletion empties it.
  EXPECT_EQ(ManagerGoogle::native_banner_lifecycle, nullptr);
}

TEST_F(BannerLifecycleTest, EachSwitchDecidesByTheSceneOrByTheOneShotOverride) {
  struct Step {
    // The outer optional says whether an override is made at all; the inner one is its visibility
    // argument. An inner nullopt changes the position but leaves the visibility to the scene, as
    // in the last step.
    std::optional<std::optional<bool>> override_visible;  // none: no override
    AdPosition override_pos;
    std::string scene;
    bool shown;
    std::vector<Refresh> refreshes;
  };
  const Refresh bottom{AdPosition::Bottom_Centered, AdSize::Standard_banner_320x50};
  const Refresh top{AdPosition::Top_Centered, AdSize::Standard_banner_320x50};
  // The steps share one lifecycle, so their order matters: a step after an override shows that the
  // override was spent. Game3 is hidden by an override of false and shown on the next switch;
  // MainMenu is shown by an override of true and hidden on the next. An override with an Undefined
  // position falls back to Bottom_Centered.
  const std::vector<Step> steps = {
      {{}, AdPosition::Undefined, "Map", false, {}},
      {{}, AdPosition::Undefined, "Game2", true, {bottom}},
      {{}, AdPosition::Undefined, "GameOver", false, {}},
      {std::optional<bool>(false), AdPosition::Undefined, "Game3", false, {}},
      {{}, AdPosition::Undefined, "Game3", true, {bottom}},
      {std::optional<bool>(true), AdPosition::Top_Centered, "MainMenu", true, {top}},
      {{}, AdPosition::Undefined, "MainMenu", false, {}},
      {{}, AdPosition::Undefined, "InitScene", false, {}},
      {std::optional<bool>(true), AdPosition::Undefined, "InitScene", true, {bottom}},
      {std::optional<bool>(std::nullopt),
       AdPosition::Top_Left,
       "Game2",
       true,
       {{AdPosition::Top_Left, AdSize::Standard_banner_320x50}}},
  };
  SmallBannerLifecycle& lifecycle = GameLifecycle();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.scene);
    if (step.override_visible)
      lifecycle.OverrideSettings(*step.override_visible, step.override_pos, std::nullopt);
    // Cleared after the override is made, so that only what the switch itself causes is compared.
    manager->requests.clear();
    refreshes.clear();
    SwitchTo(step.scene);
    // Hidden as the screen darkens; then shown, or hidden again by the decision.
    EXPECT_EQ(manager->requests,
              (Requests{"hide Small", step.shown ? "show Small" : "hide Small"}));
    EXPECT_EQ(refreshes, step.refreshes);
    EXPECT_EQ(lifecycle.IsVisible(), step.shown);
    // The scene loads must not replace the registered lifecycle.
    EXPECT_EQ(ManagerGoogle::small_banner_lifecycle, &lifecycle);
  }
}

TEST_F(BannerLifecycleTest, AShownBannerYieldsToAViewAboveAndToAFullScreenAd) {
  SmallBannerLifecycle& lifecycle = GameLifecycle();
  SwitchTo("Game2");
  manager->requests.clear();
  Panel panel;
  Kelvo::OrderedViewsManager::AddView(&panel, 0);
  EXPECT_FALSE(lifecycle.IsVisible());
  Kelvo::OrderedViewsManager::RemoveView(&panel);
  EXPECT_TRUE(lifecycle.IsVisible());
  // Switching all ordered views off and on gives the same hide and show pair as adding and
  // removing the panel, which makes four requests in all.
  Kelvo::OrderedViewsManager::SetVisibility(false);
  Kelvo::OrderedViewsManager::SetVisibility(true);
  EXPECT_EQ(manager->requests, (Requests{"hide Small", "show Small", "hide Small", "show Small"}));
}

TEST_F(BannerLifecycleTest, WithAdsOffNothingIsShownButTheGeometryIsKept) {
  Start();
  // Stored before the lifecycle is made, so that it meets the ads-off state from its first
  // decision.
  engine::PlayerPrefs::SetInt("AdmobDisabled", 1);
  SmallBannerLifecycle& lifecycle = GameLifecycle();
  lifecycle.OverrideSettings(true, AdPosition::Top_Left, AdSize::Large_banner_320x100);
  SwitchTo("Game2");
  // A single hide for the whole switch, where a hidden scene with ads on gets two.
  EXPECT_EQ(manager->requests, Requests{"hide Small"});
  EXPECT_TRUE(refreshes.empty());
  EXPECT_FALSE(lifecycle.IsVisible());
  EXPECT_EQ(lifecycle.GetPosition(), AdPosition::Top_Left);
  EXPECT_EQ(lifecycle.GetSize(), AdSize::Large_banner_320x100);
}

TEST_F(BannerLifecycleTest, InSingleAdModeAShownNativeBannerHidesTheSmallOne) {
  for (bool single : {true, false}) {
    SCOPED_TRACE(single ? "single-ad mode" : "both at once");
    Start();
    Kelvo::KelvoSettings::settings().advanced_ads_single_ad_mode = single;
    SmallBannerLifecycle& small = GameLifecycle();
    // Lives for one round only, so the next Start begins with no native lifecycle left from this
    // one.
    NativeBannerAdLifecycle native;
    // The override makes the native banner show in Game2 without relying on its own scene rule.
    native.OverrideSettings(true, AdPosition::Undefined, std::nullopt);
    SwitchTo("Game2");
    EXPECT_TRUE(native.IsVisible());
    EXPECT_EQ(small.IsVisible(), !single);
    native.Hide();
    // In single-ad mode the small banner comes back once the native one is hidden; in the other
    // mode it was visible all along.
    EXPECT_TRUE(small.IsVisible());
  }
}

TEST_F(BannerLifecycleTest, OnlyDevicesAndTheEditorDecideButEveryPlatformClearsTheOverride) {
  struct Case {
    engine::RuntimePlatform platform;
    bool decides;
  };
  for (const Case c : {Case{engine::RuntimePlatform::LinuxPlayer, false},
                       Case{engine::RuntimePlatform::WindowsEditor, true}}) {
    SCOPED_TRACE(engine::PlatformName(c.platform));
    Start(c.platform);
    // Loaded before the lifecycle is made, so that its first decision already meets Game2.
    engine::SceneManager::LoadScene("Game2");
    player().Step();
    SmallBannerAdLifecycle lifecycle;
    lifecycle.OverrideSettings(true, AdPosition::Top_Left, std::nullopt);
    // In the editor the first decision comes one frame after the construction.
    player().Step();
    EXPECT_EQ(lifecycle.IsVisible(), c.decides);
    EXPECT_EQ(lifecycle.GetPosition(),
              c.decides ? AdPosition::Top_Left : AdPosition::Bottom_Centered);
    // The desktop player decides nothing here either, yet the event must still clear the override
    // there.
    ServiceFade::CallEventBecameFullyVisible();
    // InitScene shows a banner only by override, so a false answer proves that the override of
    // true has gone.
    EXPECT_FALSE(lifecycle.IsVisible("InitScene"));  // the override is gone
    EXPECT_EQ(lifecycle.GetPosition("Game2"), AdPosition::Bottom_Centered);
  }
}

}  // namespace
