// The switch through an empty scene: the unload into "None", its progress values, the offers
// asked over the empty scene and the ad shown there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/FrameworkTemplates.h"
#include "framework/ads/AdsInterop.h"
#include "framework/fade/ServiceFade.h"
#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/TransitionViaEmpty.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::SceneManagement;

namespace {

// Answers ShowWithAds and records the scene it was asked to leave.
class AdOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() override { return 0; }
  // ShowWithAds makes the loader hold the switch until an ad reports that it closed. The scene is
  // recorded first, so a test can wait for left to fill and know that the offer has been asked.
  OfferReply TryShow(const std::string& current, const std::string&) override {
    left.push_back(current);
    return OfferReply::ShowWithAds;
  }
  std::set<std::string> ScenesList() override { return {}; }
  std::optional<std::string> OfferScene() override { return std::nullopt; }

  std::vector<std::string> left;
};

class SceneLoaderViaEmptyTest : public testing_support::PlayerTest {
 protected:
  void Boot(bool async = true) {
    StartPlayer();
    RegisterFrameworkTemplates();
    for (const char* name : {"Start", "Menu"})
      engine::SceneCatalog::Register(name, [](engine::Scene&) {});
    KelvoSettings::settings().async_load = async;
    SceneLoaderBase::OnLoadProgressChange += [this](float p) { progress.push_back(p); };
    engine::SceneManager::activeSceneChanged().Subscribe(
        [this](engine::Scene*, engine::Scene* next) { scenes.push_back(next->name()); });
    player().Boot();
    player().Step();
    // Drops the activations made while booting, so the expected lists start with the switch
    // itself.
    scenes.clear();
  }
  float Alpha() const {
    return ServiceFade::agent()->gameObject()->GetComponent<engine::CanvasGroup>()->alpha;
  }
  bool Idle() const {
    // Asks about loading first: the cover does not exist until a switch has needed it, and the
    // early exit keeps a null agent from being dereferenced. Call it only after a request.
    return !SceneLoaderBase::IsLoadingLevel() && !ServiceFade::agent()->gameObject()->activeSelf();
  }

  std::vector<float> progress;
  std::vector<std::string> scenes;
};

TEST_F(SceneLoaderViaEmptyTest, TheCurrentSceneUnloadsIntoAnEmptySceneBeforeTheTargetLoads) {
  struct Case {
    const char* name;
    bool async;
    std::vector<float> expected;
  };
  // 0.01, the unload (the engine's takes one frame and reports 0 until done), then the load
  // from 0.6 up.
  const Case cases[] = {{"async", true, {0.01f, 0, 0.6f, 0.75f, 0.9f, 1}},
                        {"sync", false, {0.01f, 0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(c.async);
    // The cast is unchecked and holds because an accepted request through the empty scene returns
    // this type. A null result stays null and is caught by the next check.
    auto handler =
        std::static_pointer_cast<TransitionViaEmpty>(SceneLoaderBase::SwitchViaEmpty("Menu"));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->fade_in_duration, 0.5f);  // the settings' duration
    ASSERT_TRUE(player().RunUntil([this] { return Idle(); }, 3));
    // The handler and the previous scene name both keep "Start", although "None" was active in
    // between.
    EXPECT_EQ(handler->current_scene, "Start");
    EXPECT_EQ(scenes, (std::vector<std::string>{"None", "Menu"}));
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatNear(1e-5f), c.expected));
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Start");
    progress.clear();
  }
}

TEST_F(SceneLoaderViaEmptyTest, AnAdOfferShowsItsAdOverTheEmptySceneUntilItCloses) {
  Boot();
  SceneLoaderBase::StaticAwake();  // in "Start": subscribes to the closed notifications only
  auto offer = std::make_shared<AdOffer>();
  SceneLoaderBase::AddOffer(offer);
  SceneLoaderBase::SwitchViaEmpty("Menu");
  ASSERT_TRUE(player().RunUntil([&] { return !offer->left.empty(); }, 2));
  EXPECT_EQ(offer->left, std::vector<std::string>{"Start"});
  EXPECT_EQ(Alpha(), 0);  // uncovered for the ad
  // Three seconds without a closed notification must not move the switch on: the empty scene stays
  // active, and nothing is suspended, since the offer did not change the target.
  player().RunFor(3);
  EXPECT_EQ(scenes, std::vector<std::string>{"None"});
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), std::nullopt);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());

  ADS::AdsInterop::RewardedClosed();
  // Checked before another frame is stepped, so the cover has to return within the notification
  // call itself.
  EXPECT_EQ(Alpha(), 1);  // covered again at once for the load
  ASSERT_TRUE(player().RunUntil([this] { return Idle(); }, 2));
  EXPECT_EQ(scenes, (std::vector<std::string>{"None", "Menu"}));
}

}  // namespace
