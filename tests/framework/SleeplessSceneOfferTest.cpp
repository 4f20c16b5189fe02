// The screen-sleep offer during real scene switches: never sleep in the nine story scenes, a
// minute elsewhere, nothing for a switch to the scene already shown; and the base's rules for
// an offer that never lets the screen sleep and one without scenes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/Scenes.h"
#include "framework/scenes/SleeplessSceneOffer.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::SceneManagement;

namespace {

constexpr int kNever = engine::SleepTimeout::NeverSleep;
// The tests use this as a marker. It is neither of the two values an offer sets, so finding it
// again means that nothing wrote the timeout.
constexpr int kUntouched = engine::SleepTimeout::SystemSetting;

class SleeplessSceneOfferTest : public testing_support::PlayerTest {
 protected:
  // Every scene of the enumeration except None is registered with an empty builder, so that a
  // switch to any name can succeed. The offer is marked before Boot(), and the extra step leaves a
  // running first scene to switch away from.
  SleeplessSceneOfferTest() {
    for (const auto& [scene, name] : EnumNames<Scenes>::members)
      if (scene != Scenes::None)
        engine::SceneCatalog::Register(std::string(name), [](engine::Scene&) {});
    SleeplessSceneOffer::MarkOffer();
    player().Boot();
    player().Step();
  }
  // Switches with a zero duration, waits for the loader to become idle and returns the timeout
  // then in force. Checking the active scene makes sure that the value belongs to a finished
  // switch.
  int Go(const std::string& target) {
    SceneLoaderBase::SwitchToScene(target, TransitionMethod::Tween, 0);
    EXPECT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 1));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), target);
    return engine::Screen::sleepTimeout();
  }
};

TEST_F(SleeplessSceneOfferTest, EveryStorySceneKeepsTheScreenAwakeAndEveryOtherSleepsAfterAMinute) {
  // The list is written out here and not taken from the offer, so a scene added to or lost from
  // the offer's own list fails the test.
  const std::set<std::string> stories = {"CutScene_1",  "CutScene_1_2", "CutScene_2",
                                         "CutScene_3",  "CutScene_4",   "CutScene_5",
                                         "PirateSwamp", "AnimCut",      "StartAnimCut"};
  // Marking the offer and booting leave the timeout alone; the first switch is what sets it.
  EXPECT_EQ(engine::Screen::sleepTimeout(), kUntouched);
  // Each scene entered from another one, so no switch goes to the scene already shown.
  for (const auto& [scene, name] : EnumNames<Scenes>::members) {
    // Map is the scene every switch starts from, so testing it as a target here would be a switch
    // to itself. None is no scene at all.
    if (scene == Scenes::None || scene == Scenes::Map) continue;
    SCOPED_TRACE(std::string(name));
    Go("Map");
    EXPECT_EQ(Go(std::string(name)), stories.contains(std::string(name)) ? kNever : 60);
  }
}

TEST_F(SleeplessSceneOfferTest, TheTimeoutFollowsTheTargetAndASwitchToTheSameSceneLeavesIt) {
  Go("Map");
  EXPECT_EQ(Go("CutScene_2"), kNever);
  EXPECT_EQ(Go("Game3"), 60);
  // Game3 has already set 60, so a second write of 60 would go unnoticed. With the marker in
  // place, any write during the repeated switch shows.
  engine::Screen::set_sleepTimeout(kUntouched);
  EXPECT_EQ(Go("Game3"), kUntouched);
  // Fatal, because the next line dereferences the offer that was found.
  ASSERT_NE(SceneLoaderBase::FindOffer<SleeplessSceneOffer>(), nullptr);
  EXPECT_EQ(SceneLoaderBase::FindOffer<SleeplessSceneOffer>()->priority(), 80);
}

// Map is listed although the screen may never sleep, so the tests can tell that the flag alone
// decides and the list is not needed.
struct NeverSleepingOffer : SleeplessSceneBaseOffer {
  bool IsNeverSleepScreen() override { return true; }
  std::set<std::string> ScenesList() override { return {"Map"}; }
};

struct SceneLessOffer : SleeplessSceneBaseOffer {
  std::set<std::string> ScenesList() override { return {}; }
};

// Unlike the fixture above, this one marks no offer. Each test marks its own after boot and can
// watch the effect of the marking itself.
class SleeplessBaseOfferTest : public testing_support::PlayerTest {
 protected:
  SleeplessBaseOfferTest() {
    for (const char* name : {"Map", "Game3"})
      engine::SceneCatalog::Register(name, [](engine::Scene&) {});
    player().Boot();
    player().Step();
  }
  void Go(const std::string& target) {
    SceneLoaderBase::SwitchToScene(target, TransitionMethod::Tween, 0);
    EXPECT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 1));
  }
};

TEST_F(SleeplessBaseOfferTest, AnOfferThatNeverLetsTheScreenSleepIsNotRegistered) {
  // The marking alone sets the timeout, before any switch. As nothing would ever change it back,
  // there is no offer left to keep in the loader.
  InitializeSceneOfferAttribute::Mark<NeverSleepingOffer>("Tests.NeverSleepingOffer");
  EXPECT_EQ(SceneLoaderBase::FindOffer<NeverSleepingOffer>(), nullptr);
  EXPECT_EQ(engine::Screen::sleepTimeout(), kNever);
  // Game3 is not in the offer's list, yet the screen still stays awake.
  Go("Game3");
  EXPECT_EQ(engine::Screen::sleepTimeout(), kNever);
}

// With no scene that needs the screen awake, a single write of 60 is enough, so the offer is
// present after marking, acts on the first switch and is gone afterwards.
TEST_F(SleeplessBaseOfferTest, AnOfferWithoutScenesSetsAMinuteAndLeavesAtTheFirstSwitch) {
  InitializeSceneOfferAttribute::Mark<SceneLessOffer>("Tests.SceneLessOffer");
  EXPECT_NE(SceneLoaderBase::FindOffer<SceneLessOffer>(), nullptr);
  Go("Map");
  EXPECT_EQ(engine::Screen::sleepTimeout(), 60);
  EXPECT_EQ(SceneLoaderBase::FindOffer<SceneLessOffer>(), nullptr);
  // The marker replaces the 60 already set, so the second switch would reveal an offer that was
  // still at work.
  engine::Screen::set_sleepTimeout(kUntouched);
  Go("Game3");
  EXPECT_EQ(engine::Screen::sleepTimeout(), kUntouched);
}

}  // namespace
