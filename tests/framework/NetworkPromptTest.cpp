// The wait for a usable network: on Wi-Fi at once, on mobile data through the Wi-Fi box and its
// buttons, without a connection with a waiting box during a scene switch; and the analytics pair
// sent once per run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/FrameworkTemplates.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/localization/Languages.h"
#include "framework/panels/WarningPanel.h"
#include "framework/prompts/NetworkReachabilityHandler.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/CoroutineHandler.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::NetworkReachability;
using Events = std::vector<std::string>;

namespace {

// Runs the reachability wait as a coroutine in a simulated player whose network state the tests
// set by hand, then steps frames, taps the box's buttons by object name and checks whether the
// wait still runs. The fixture's analytics listener flattens the fields of DownloadFromServer
// events to field=value strings, so events_ shows in order what a wait reported. A state other
// than the starting Wi-Fi has to be set before the wait starts, because a wait can finish inside
// the call that starts it. The player's choice lands in the static isUseWiFiOnly, which steers
// later waits too.
class NetworkPromptTest : public testing_support::PlayerTest {
 protected:
  NetworkPromptTest() {
    RegisterFrameworkTemplates();
    // The value is read with std::get<std::string>, which throws std::bad_variant_access if a
    // DownloadFromServer field holds another type. An event with two fields adds two entries.
    AnalyticsManager::OnLogEvent +=
        [this](const std::string& name, const std::optional<AnalyticsManager::Fields>& fields) {
          if (name != "DownloadFromServer" || !fields) return;
          for (const auto& [field, value] : *fields)
            events_.push_back(field + "=" + std::get<std::string>(value));
        };
  }
  void SetReach(NetworkReachability reach) { player().application().internetReachability = reach; }
  // Start runs the routine up to its first suspension at once, which is why the Wi-Fi test finds
  // it finished without stepping a frame.
  engine::Coroutine Wait() {
    return CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading());
  }
  // A failed ASSERT_TRUE returns from this helper only, so the calling test goes on. The step lets
  // the player act on the tap before the caller checks anything.
  void Tap(const std::string& name) {
    ASSERT_TRUE(player().TapObject(name)) << name;
    player().Step();
  }
  // Looked up afresh on each call, since the box comes and goes during a wait; null means no
  // object of that name was found.
  WarningPanel* Box() {
    engine::GameObject* box = engine::GameObject::Find("WarningPanel");
    return box ? box->GetComponent<WarningPanel>() : nullptr;
  }

  Events events_;
};

TEST_F(NetworkPromptTest, OnWiFiTheWaitEndsAtOnceWithoutABoxOrAReport) {
  engine::Coroutine wait = Wait();
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_TRUE(events_.empty());
}

TEST_F(NetworkPromptTest, OnMobileDataCancelDropsWiFiOnlyAndEndsTheWait) {
  SetReach(NetworkReachability::ReachableViaCarrierDataNetwork);
  engine::Coroutine wait = Wait();
  player().RunFor(1);
  EXPECT_TRUE(wait.IsRunning());
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->warning_text->text, "Recommended to use WiFi only");
  EXPECT_EQ(Box()->toggle_text->text, "Using WiFi only");
  EXPECT_TRUE(Box()->toggle->isOn());
  EXPECT_EQ(events_, Events{"Network Status=Mobile"});
  Tap("No");
  player().Step();
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly);
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(events_, (Events{"Network Status=Mobile", "Network Continue=Mobile"}));

  // Later waits in this run neither ask nor report again.
  player().RunFor(1);
  engine::Coroutine again = Wait();
  EXPECT_FALSE(again.IsRunning());
  EXPECT_EQ(events_.size(), 2u);
}

// Yes with the check box still set keeps isUseWiFiOnly true, so mobile data no longer satisfies
// the wait; only the change to the local network ends it.
TEST_F(NetworkPromptTest, AcceptingWiFiOnlyWaitsWithoutTheBoxUntilWiFiComes) {
  SetReach(NetworkReachability::ReachableViaCarrierDataNetwork);
  engine::Coroutine wait = Wait();
  player().RunFor(0.5f);
  Tap("Yes");
  player().RunFor(2);
  EXPECT_TRUE(wait.IsRunning());
  EXPECT_TRUE(NetworkReachabilityHandler::isUseWiFiOnly);
  EXPECT_EQ(Box(), nullptr);
  SetReach(NetworkReachability::ReachableViaLocalAreaNetwork);
  player().Step();
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_EQ(events_, (Events{"Network Status=Mobile", "Network Continue=WIFI"}));
}

TEST_F(NetworkPromptTest, AcceptingWithTheCheckBoxClearedGoesOnOverMobileData) {
  SetReach(NetworkReachability::ReachableViaCarrierDataNetwork);
  engine::Coroutine wait = Wait();
  player().RunFor(0.5f);
  Tap("Toggle");
  Tap("Yes");
  player().Step();
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly);
}

// The same offline state is tried twice: first with no scene switch, where the wait stays silent,
// then under a running one, where it shows the box.
TEST_F(NetworkPromptTest, OfflineTheWaitShowsABoxOnlyDuringASceneSwitch) {
  SetReach(NetworkReachability::NotReachable);
  engine::Coroutine quiet = Wait();
  player().RunFor(1);
  EXPECT_TRUE(quiet.IsRunning());
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(events_, Events{"Network Status=not connected"});
  SetReach(NetworkReachability::ReachableViaLocalAreaNetwork);
  player().Step();
  EXPECT_FALSE(quiet.IsRunning());
  EXPECT_EQ(events_, (Events{"Network Status=not connected", "Network Continue=WIFI"}));

  // A new run, while a long switch covers the screen.
  RestartPlayer();
  RegisterFrameworkTemplates();
  for (const char* name : {"Start", "Game"})
    engine::SceneCatalog::Register(name, [](engine::Scene&) {});
  player().Boot();
  SetReach(NetworkReachability::NotReachable);
  // The duration of 5 keeps the switch running through the few frames stepped below; the assertion
  // on IsLoadingLevel guards that precondition.
  SceneManagement::SceneLoaderBase::SwitchToScene("Game", SceneManagement::TransitionMethod::Tween,
                                                  5);
  player().Step();
  ASSERT_TRUE(SceneManagement::SceneLoaderBase::IsLoadingLevel());
  engine::Coroutine covered = Wait();
  player().Step();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->warning_text->text, "Waiting for network connection");
  SetReach(NetworkReachability::ReachableViaCarrierDataNetwork);
  // With this flag false mobile data counts as usable, so the wait can end without asking the
  // player; the 0.6 seconds also leave the box time to close.
  NetworkReachabilityHandler::isUseWiFiOnly = false;
  player().RunFor(0.6f);
  EXPECT_FALSE(covered.IsRunning());
  EXPECT_EQ(Box(), nullptr);
}

// The predicate returns true for its first 29 calls and false on the 30th, which ends the wait
// while still offline. The second report therefore names the unchanged state.
TEST_F(NetworkPromptTest, OfflineTheCallerDecidesHowLongToWait) {
  SetReach(NetworkReachability::NotReachable);
  int asked = 0;
  engine::Coroutine wait = CoroutineHandler::Start(
      NetworkReachabilityHandler::WaitAllowLoading([&asked] { return ++asked < 30; }));
  player().RunFor(1);
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_EQ(events_, (Events{"Network Status=not connected", "Network Continue=not connected"}));
}

TEST_F(NetworkPromptTest, ARussianPlayerReadsTheBoxesInRussian) {
  engine::PlayerPrefs::SetInt(Languages::kCurrentLanguagePref,
                              static_cast<int>(Languages::Language::Russian));
  EXPECT_EQ(NetworkReachabilityHandler::LangTextWaitNetworcConnection(),
            "Ожидание сетевого подключения");
  SetReach(NetworkReachability::ReachableViaCarrierDataNetwork);
  // The handle is dropped here, yet the coroutine runs on and opens the box.
  Wait();
  player().Step();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->warning_text->text, "Рекомендуется использовать только сеть WiFi");
  EXPECT_EQ(Box()->toggle_text->text, "Использовать WiFi сеть");
}

}  // namespace
