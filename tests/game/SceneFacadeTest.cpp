// The game's scene facade: switching by the scene enumeration, the native-panel flag, and the
// scene buttons that switch without code.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/FrameworkTemplates.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GoToSceneButton.h"
#include "game/scenes/SceneLoader.h"
#include "game/scenes/SwitchBackToScene.h"
#include "publisher/ADS_Center.h"
#include "tests/support/PlayerTest.h"

using namespace engine;
using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Kelvo::SceneManagement::TransitionMethod;

namespace {

// The player boots into "InitScene", which supplies the ADS_Center object whose isShowNative the
// facade writes. Tests then ask SceneLoader for a scene, check the flag and the log straight away,
// and use Settled to let the transition finish before the next request, since a request made
// during a transition is refused.
class SceneFacadeTest : public testing_support::PlayerTest {
 protected:
  SceneFacadeTest() {
    Kelvo::RegisterFrameworkTemplates();
    Kelvo::RegisterGameScenes();
    // Boot without the start-up methods: no splash, the publisher objects from "InitScene".
    player().Boot();
  }
  // True once no transition runs and the wanted scene is current; false after 10 s. Asking for
  // both keeps a scene that is current but still in transition from passing.
  bool Settled(Scenes scene) {
    return player().RunUntil(
        [&] { return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene; },
        10);
  }
};

TEST_F(SceneFacadeTest, EveryEnumeratedSceneIsInTheBuildAfterInitScene) {
  EXPECT_EQ(SceneCatalog::NameAt(0), "InitScene");
  // Walks the enumeration itself, so a new member whose scene is not registered fails here. None
  // is the one member that must not load.
  for (const auto& [scene, name] : Kelvo::EnumNames<Scenes>::members)
    EXPECT_EQ(SceneManager::CanLoad(std::string(name)), scene != Scenes::None) << name;
}

TEST_F(SceneFacadeTest, NativeFlagFollowsEveryRequestRefusedOrNot) {
  ASSERT_TRUE(ADS_Center::Instance);
  struct Case {
    Scenes target;
    bool flag;
  };
  // The expected flag alternates, so each request has to change it and a value left by the one
  // before cannot pass.
  for (Case c : {Case{Scenes::Map, true}, Case{Scenes::Shop, false}, Case{Scenes::MainMenu, true},
                 Case{Scenes::Game2, false}}) {
    EXPECT_TRUE(SceneLoader::SwitchToScene(c.target));
    EXPECT_EQ(ADS_Center::Instance->isShowNative, c.flag) << Kelvo::EnumName(c.target);
    EXPECT_TRUE(Settled(c.target));
  }
  // Refused while busy: the flag is written all the same, with the debug line.
  auto running = SceneLoader::SwitchToScene(Scenes::Shop);
  // Leaves only the lines of the refused request to be searched.
  log_.Clear();
  // A refusal during a transition hands back the running one instead of null, and the flag has
  // gone from Shop's false to Map's true.
  EXPECT_EQ(SceneLoader::SwitchToScene(Scenes::Map), running);
  EXPECT_TRUE(ADS_Center::Instance->isShowNative);
  EXPECT_TRUE(log_.Contains(LogLevel::Debug, std::string(30, '-')));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "There is still a transition"));
  // The refused request must not divert the transition already on its way to Shop.
  EXPECT_TRUE(Settled(Scenes::Shop));
  // None is refused after the flag is cleared.
  EXPECT_EQ(SceneLoader::SwitchToScene(Scenes::None), nullptr);
  // The refused Map request had left the flag true, so false here proves that the None request
  // wrote it.
  EXPECT_FALSE(ADS_Center::Instance->isShowNative);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "SceneLoader: Switch to None scene is impossible!"));
}

TEST_F(SceneFacadeTest, WithoutTheSceneAdObjectTheRequestIsLoggedNotCrashed) {
  Object::Destroy(ADS_Center::Instance.get());
  // The step lets the destruction take effect, after which Instance must read as null.
  player().Step();
  ASSERT_FALSE(ADS_Center::Instance);
  EXPECT_TRUE(SceneLoader::SwitchToScene(Scenes::Map));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "ADS_Center does not exist yet"));
  EXPECT_TRUE(Settled(Scenes::Map));
}

TEST_F(SceneFacadeTest, CurrentSceneParsesNamesIgnoringCase) {
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);  // "InitScene" names no member
  EXPECT_EQ(SceneLoader::ParseScene("map"), Scenes::Map);
  SceneLoader::SetTargetScene(Scenes::Game3);
  EXPECT_EQ(SceneLoader::GetTargetScene(), Scenes::Game3);
}

TEST_F(SceneFacadeTest, GoToSceneButtonSwitchesOnATap) {
  SceneCatalog::Register("Menu", [](Scene&) {});
  auto* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  // A tap reaches the button only with the whole chain in place: a raycaster on the canvas, an
  // Image to be hit, and an EventSystem with an input module.
  canvas->AddComponent<GraphicRaycaster>();
  auto* go = GameObject::CreateUI("Play", canvas->transform());
  go->AddComponent<Image>();
  auto* button = go->AddComponent<Kelvo::SceneManagement::GoToSceneButton>();
  button->target = Scenes::MainMenu;
  auto* events = GameObject::Create("EventSystem");
  events->AddComponent<EventSystem>();
  events->AddComponent<StandaloneInputModule>();
  player().Step();
  ASSERT_TRUE(player().TapObject("Play"));
  player().Step();
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
  // MainMenu is a scene with the native panel, so the button must go through the facade that sets
  // the flag.
  EXPECT_TRUE(ADS_Center::Instance->isShowNative);
  EXPECT_TRUE(Settled(Scenes::MainMenu));
}

TEST_F(SceneFacadeTest, BackKeySwitchesToTheTargetOnceEvenWhenPressedTwice) {
  SceneLoader::SwitchToScene(Scenes::Shop);
  ASSERT_TRUE(Settled(Scenes::Shop));
  GameObject::Create("Back")->AddComponent<Kelvo::SceneManagement::SwitchBackToScene>()->target_scene =
      Scenes::Map;
  player().PressKey(KeyCode::Escape);
  player().Step();
  ASSERT_TRUE(SceneLoader::IsLoadingLevel());
  EXPECT_EQ(SceneLoader::GetTargetScene(), Scenes::Map);
  // Cleared between the presses, so the check below sees the second press alone. The facade logs
  // an error when it refuses a request, so a clean search means the component made no second
  // request.
  log_.Clear();
  player().PressKey(KeyCode::Escape);
  player().Step();
  EXPECT_FALSE(log_.Contains("There is still a transition"));
  EXPECT_TRUE(Settled(Scenes::Map));
}

}  // namespace
