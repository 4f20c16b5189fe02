// The game's launch as a player sees it: "InitScene", the splash, the fades, the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/settings/KelvoSettings.h"
#include "game/GameSetup.h"
#include "tests/support/PlayerTest.h"

namespace {

using Kelvo::SceneManagement::SceneLoaderBase;

class BootTest : public testing_support::PlayerTest {};

TEST_F(BootTest, BootsThroughTheSplashIntoTheMainMenuInTime) {
  std::vector<std::pair<std::string, float>> changes;
  player().scenes().activeSceneChanged.Subscribe([&](engine::Scene*, engine::Scene* next) {
    changes.emplace_back(next->name(), engine::Time::unscaledTime());
  });
  InstallGame();
  player().Boot();
  const auto& settings = Kelvo::KelvoSettings::settings();
  ASSERT_EQ(settings.splash_scenes, std::vector<std::string>{"Kelvo_Splash"});
  // Each splash scene stays splash_duration; every switch fades out and back in.
  const float budget = settings.splash_duration * settings.splash_scenes.size() +
                       2 * settings.transition_duration + 0.5f;
  ASSERT_TRUE(player().RunUntil(
      [] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, budget));
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].first, "InitScene");
  EXPECT_EQ(changes[1].first, "Kelvo_Splash");
  EXPECT_EQ(changes[2].first, "MainMenu");
  // The splash scene is covered for a fade, then stays its duration before the next switch.
  EXPECT_NEAR(changes[1].second, settings.transition_duration, 0.15f);
  EXPECT_NEAR(changes[2].second - changes[1].second, settings.splash_duration, 0.2f);
  // The screen clears and the loader goes idle.
  EXPECT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 1.0f));
  // The device has no publisher layer, whose absence the bridge logs; nothing else fails.
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
