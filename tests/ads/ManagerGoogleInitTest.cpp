// The facade's start-up: after the gate it looks for an ads manager 0.5 s later in real time and
// then every second, whatever the time scale, and initialises the first one it finds once.
#include <gtest/gtest.h>

#include <vector>

#include "ads/AdsStartup.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/ads/FakeAdsManager.h"
#include "tests/support/PlayerTest.h"

using ads_test::FakeAdsManager;

namespace {

class ManagerGoogleInitTest : public testing_support::PlayerTest {
 protected:
  // A run as the game starts it; the start-up methods run at real time 0.
  void Boot(float time_scale) {
    StartPlayer();
    engine::Time::set_timeScale(time_scale);
    engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
    Kelvo::ADS::RegisterAdsStartup();
    player().Boot();
  }
  void RunUntilRealtime(double t) {
    while (engine::Time::realtimeAsDouble() < t) player().Step();
  }
};

TEST_F(ManagerGoogleInitTest, TheSearchRunsAtHalfASecondAndThenEverySecondOfRealTime) {
  struct Case {
    double installed_at;
    double found_at;
  };
  const std::vector<Case> cases = {{0.2, 0.5}, {0.8, 1.5}, {2.2, 2.5}, {3.7, 4.5}};
  const double frame = 1.0 / 60;
  for (float time_scale : {1.0f, 0.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "time scale " << time_scale << ", installed at " << c.installed_at);
      Boot(time_scale);
      RunUntilRealtime(c.installed_at);
      auto manager = FakeAdsManager::Install();
      RunUntilRealtime(c.found_at + 3);
      ASSERT_EQ(manager->inits.size(), 1u);
      EXPECT_NEAR(manager->inits[0].realtime, c.found_at, 2.5 * frame);
      EXPECT_TRUE(manager->inits[0].ads_enabled);
    }
  }
}

TEST_F(ManagerGoogleInitTest, TheManagerGetsTheStoredAdsState) {
  StartPlayer();
  engine::PlayerPrefs::SetInt("AdmobDisabled", 1);
  engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
  Kelvo::ADS::RegisterAdsStartup();
  player().Boot();
  auto manager = FakeAdsManager::Install();
  RunUntilRealtime(1);
  ASSERT_EQ(manager->inits.size(), 1u);
  EXPECT_FALSE(manager->inits[0].ads_enabled);
}

TEST_F(ManagerGoogleInitTest, WithTheGateClosedNothingIsSearched) {
  StartPlayer();
  Kelvo::KelvoSettings::settings().static_awake_initialization = false;
  engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
  Kelvo::ADS::RegisterAdsStartup();
  player().Boot();
  auto manager = FakeAdsManager::Install();
  RunUntilRealtime(3);
  EXPECT_TRUE(manager->inits.empty());
}

}  // namespace
