// The rewarded video: a no-ads build rewards inside the request; with ads on the one pending
// reward waits for the layer's WatchVideoSuccess, and is dropped once its requester has gone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "framework/utils/EnumNames.h"
#include "publisher/DrumlinSdk.h"
#include "tests/publisher/PublisherLayer.h"
#include "tests/support/PlayerTest.h"

using engine::LogLevel;
using engine::RuntimePlatform;
using publisher_test::PublisherLayer;

namespace {

// A duel controller's stand-in: asks for a video from its frame. Its rewards are counted outside
// it, so that a reward reaching a deleted requester would still show.
class Requester : public engine::Component {
 public:
  int* rewards = nullptr;
  bool ask = false;
  bool rewarded_inside_call = false;

  void Update() override {
    if (!ask) return;
    ask = false;
    const int before = *rewards;
    DrumlinSdk::PlayVideo(this, [counter = rewards] { ++*counter; });
    rewarded_inside_call = *rewards > before;
  }
};

// The layer's message to the bridge object, delivered in a frame as the layer's messages are.
class LayerMessage : public engine::Component {
 public:
  std::string message;

  void Update() override {
    engine::GameObject::Find("DrumlinSdk")->SendMessage(message);
    engine::Object::Destroy(gameObject());
  }
};

class DrumlinSdkVideoTest : public testing_support::PlayerTest {
 protected:
  // A fresh run whose bridge has woken; no layer when `layer` is none.
  void Launch(RuntimePlatform platform, const std::optional<PublisherLayer>& layer) {
    StartPlayer({.platform = platform});
    if (layer) layer->Install();
    engine::GameObject::Create("Bridge")->AddComponent<DrumlinSdk>();
    log_.Clear();
  }
  Requester* AddRequester(int* rewards) {
    auto* requester = engine::GameObject::Create("Duel")->AddComponent<Requester>();
    requester->rewards = rewards;
    return requester;
  }
  void Ask(Requester* requester) {
    requester->ask = true;
    player().Step();
  }
  void LayerSends(const std::string& message) {
    engine::GameObject::Create("Layer")->AddComponent<LayerMessage>()->message = message;
    player().Step();
  }
  static int Count(const std::string& method) {
    int n = 0;
    for (const auto& name : PublisherLayer::Calls()) n += name == method;
    return n;
  }
};

TEST_F(DrumlinSdkVideoTest, ANoAdsBuildRewardsInsideTheRequestAndKeepsNothingPending) {
  struct Case {
    const char* name;
    RuntimePlatform platform;
    std::optional<PublisherLayer> layer;
  };
  const Case cases[] = {
      {"desktop", RuntimePlatform::LinuxPlayer, std::nullopt},
      {"Android without the layer", RuntimePlatform::Android, std::nullopt},
      {"Android no-ads build", RuntimePlatform::Android,
       PublisherLayer{.no_ads = true, .sdk_type = "OPPO"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch(c.platform, c.layer);
    int rewards = 0;
    Requester* requester = AddRequester(&rewards);
    Ask(requester);
    EXPECT_TRUE(requester->rewarded_inside_call);
    EXPECT_EQ(Count("playVideo"), 0);
    LayerSends("WatchVideoSuccess");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(log_.Contains("WatchVideoSuccess========"));
  }
}

TEST_F(DrumlinSdkVideoTest, WithAdsOnlyWatchVideoSuccessRunsThePendingReward) {
  struct Case {
    PublisherLayer layer;
    int play_calls;
    bool pending;  // the reward waits for the layer's message
  };
  const Case cases[] = {
      {{.sdk_type = "NONE"}, 1, true},
      {{.sdk_type = "OPPO"}, 1, true},
      {{.sdk_type = "VIVO"}, 1, true},
      {{.sdk_type = "MI"}, 1, true},
      {{.sdk_type = "PANGOLIN"}, 1, true},
      {{.sdk_type = "QUIMBO"}, 1, true},
      {{.sdk_type = "HUAWEI", .video_ready = 1}, 1, true},
      // Without a ready video HUAWEI does not ask to play; the reward still waits.
      {{.sdk_type = "HUAWEI", .video_ready = 0}, 0, true},
      // A failing play request is logged; the reward waits like any unwatched video's.
      {{.sdk_type = "OPPO", .play_fails = true}, 1, true},
      // Their channel policies take the request, and this build has none.
      {{.sdk_type = "KDT"}, 0, false},
      {{.sdk_type = "TOLLVANE"}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.layer.sdk_type + (c.layer.video_ready ? "" : " no video ready") +
                 (c.layer.play_fails ? " playVideo fails" : ""));
    Launch(RuntimePlatform::Android, c.layer);
    int rewards = 0;
    Ask(AddRequester(&rewards));
    EXPECT_EQ(Count("playVideo"), c.play_calls);
    EXPECT_EQ(log_.Contains(LogLevel::Exception, "no video"), c.layer.play_fails);
    // An unwatched or closed video sends nothing, however long the game runs on.
    player().RunFor(30.0f);
    EXPECT_EQ(rewards, 0);

    LayerSends("WatchVideoSuccess");
    EXPECT_EQ(rewards, c.pending ? 1 : 0);
    LayerSends("WatchVideoSuccess");
    EXPECT_EQ(rewards, c.pending ? 1 : 0);
    EXPECT_EQ(log_.Count("WatchVideoSuccess event run222222222222222222"), 2);
    EXPECT_EQ(log_.Count("WatchVideoSuccess========"), c.pending ? 1 : 0);
  }
}

TEST_F(DrumlinSdkVideoTest, ANewRequestReplacesThePendingReward) {
  Launch(RuntimePlatform::Android, PublisherLayer{.sdk_type = "VIVO"});
  int first = 0;
  int second = 0;
  Ask(AddRequester(&first));
  Ask(AddRequester(&second));
  EXPECT_EQ(Count("playVideo"), 2);
  LayerSends("WatchVideoSuccess");
  LayerSends("WatchVideoSuccess");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(DrumlinSdkVideoTest, ARewardWhoseRequesterSceneHasGoneIsDropped) {
  Launch(RuntimePlatform::Android, PublisherLayer{.sdk_type = "OPPO"});
  int rewards = 0;
  engine::SceneCatalog::Register("Duel", [&](engine::Scene&) { AddRequester(&rewards); });
  engine::SceneCatalog::Register("Map", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Duel");
  player().Step();
  engine::Ref<Requester> requester = engine::GameObject::FindObjectOfType<Requester>();
  ASSERT_TRUE(requester);
  Ask(requester.get());
  EXPECT_EQ(Count("playVideo"), 1);

  engine::SceneManager::LoadScene("Map");
  player().Step();
  player().Step();
  ASSERT_FALSE(requester);
  LayerSends("WatchVideoSuccess");
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "requester is gone"));
  // Dropped, not kept: a later message finds nothing pending.
  LayerSends("WatchVideoSuccess");
  EXPECT_EQ(log_.Count("requester is gone"), 1);
  EXPECT_FALSE(log_.Contains("WatchVideoSuccess========"));
}

}  // namespace
