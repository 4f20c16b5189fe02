// Quality levels: the engine's levels, the picker tapped through its buttons (shown and saved at
// once, switched when it closes) and the saved level restored at start-up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/player/Player.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkStartup.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/widgets/PointerClickHandler.h"
#include "framework/widgets/QualitySettingsMenu.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::GameObject;
using engine::QualitySettings;

namespace {

// Indexes run from 0 to 3, so the top level is 3 and one step moves the fill bar by a third.
const std::vector<std::string> kFourLevels{"Fastest", "Fast", "Good", "Beautiful"};

class QualitySettingsTest : public testing_support::PlayerTest {
 protected:
  // A run as the game starts it, with the framework's start-up methods around the first scene.
  void Boot(bool staticAwake = true) {
    // The names go in before player().Boot(), because a level is kept within the list in force
    // when it is set. A saved 3 needs all four names present by the time start-up restores it.
    QualitySettings::set_names(kFourLevels);
    // This is the gate of the start-up test: with false, a saved level is left alone and the
    // engine stays on its own.
    KelvoSettings::settings().static_awake_initialization = staticAwake;
    engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
    RegisterFrameworkStartup();
    player().Boot();
  }

  // The menu as a scene builds it: a panel with a name, a fill bar and the two step buttons.
  QualitySettingsMenu* MakeMenu() {
    engine::Player::ConstructionScope scene(player());
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // The panel is stored before the buttons are made, since MakeButton parents them to it.
    panel = GameObject::CreateUI("QualityPanel", canvas->transform());
    auto* menu = panel->AddComponent<QualitySettingsMenu>();
    menu->levelName =
        GameObject::CreateUI("Name", panel->transform())->AddComponent<engine::Text>();
    // The unchecked cast relies on CreateUI giving its objects a RectTransform; a plain Create
    // would not do here.
    menu->fillProgress = static_cast<engine::RectTransform*>(
        GameObject::CreateUI("Fill", panel->transform())->transform());
    menu->increaseLevel = MakeButton("More", 300);
    menu->decreaseLevel = MakeButton("Less", -300);
    return menu;
  }

  PointerClickHandler* MakeButton(const std::string& name, float x) {
    GameObject* go = GameObject::CreateUI(name, panel->transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->anchoredPosition = {x, 0};
    go->AddComponent<engine::Image>();
    return go->AddComponent<PointerClickHandler>();
  }

  // Null until MakeMenu runs, so MakeButton cannot be called earlier. Tests deactivate it to close
  // the menu.
  GameObject* panel = nullptr;
};

TEST_F(QualitySettingsTest, TheEngineKeepsALevelOfTheProjectsListAndStartsFreshEachRun) {
  // The fresh values are read before anything changes them, so the last checks compare against
  // what this engine starts with, not against fixed names.
  const int defaultLevel = QualitySettings::GetQualityLevel();
  const auto defaultNames = QualitySettings::names();
  QualitySettings::set_names(kFourLevels);
  // With four names, 2 is in range and stays, 9 is cut to the last index 3, and -1 is raised to 0.
  const std::pair<int, int> asks[] = {{2, 2}, {9, 3}, {-1, 0}};  // asked, kept
  for (auto [asked, kept] : asks) {
    QualitySettings::SetQualityLevel(asked);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), kept) << asked;
  }
  QualitySettings::SetQualityLevel(3, false);
  // No level is set after this call, so set_names itself has to bring level 3 down to 0, the only
  // index left.
  QualitySettings::set_names({"Only"});
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);

  RestartPlayer();
  EXPECT_EQ(QualitySettings::names(), defaultNames);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), defaultLevel);
}

TEST_F(QualitySettingsTest, StepsShowAndSaveAtOnceAndTheEngineSwitchesWhenTheMenuCloses) {
  Boot();
  // The level is set before the menu is built, so the menu starts from 1 and the first "Less"
  // lands on 0.
  QualitySettings::SetQualityLevel(1);
  QualitySettingsMenu* menu = MakeMenu();
  // Four names give 3 here: levelCount is the highest index, not the number of names.
  EXPECT_EQ(menu->levelCount, 3);
  struct Tap {
    const char* button;
    int level;
  };
  // From level 1 the taps lead to 0, stay at 0, climb through 1 and 2 to 3, stay at 3, then drop
  // to 2. The repeated entries check that both ends hold instead of wrapping round.
  const Tap taps[] = {{"Less", 0}, {"Less", 0}, {"More", 1}, {"More", 2},
                      {"More", 3}, {"More", 3}, {"Less", 2}};
  for (const Tap& tap : taps) {
    ASSERT_TRUE(player().TapObject(tap.button));
    player().Step();
    SCOPED_TRACE(testing::Message() << tap.button << " to " << tap.level);
    EXPECT_EQ(menu->targetLevel, tap.level);
    EXPECT_FLOAT_EQ(menu->fillProgress->anchorMax.x, tap.level / 3.0f);
    EXPECT_EQ(menu->fillProgress->anchorMax.y, 1);
    EXPECT_EQ(menu->levelName->text, kFourLevels[tap.level]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("QualitySettingsLevel"), tap.level);
    // The engine stays on 1 through all the taps, while the target and the saved value already
    // follow them.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  }
  // Deactivating the panel closes the menu, and the last target, 2, reaches the engine within this
  // call; no Step is needed.
  panel->SetActive(false);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);

  // The choice is saved on the frame after it was made, so a new run restores it.
  player().Step();
  // A restart drops the list of names as well as the level, so Boot has to supply the names again
  // before the saved 2 comes back.
  RestartPlayer();
  Boot();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(QualitySettingsTest, StartUpRestoresTheSavedLevelOnlyThroughTheOpenGate) {
  struct Case {
    const char* name;
    int saved;  // -1: none
    bool gate;
    int level;
  };
  const int current = 1;  // the engine's level of a fresh run
  const Case cases[] = {
      {"nothing saved", -1, true, current},
      {"a saved level", 3, true, 3},
      {"the current level", current, true, current},
      {"the gate closed", 3, false, current},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case with -1 writes nothing, so the key is missing rather than holding -1.
    if (c.saved >= 0) engine::PlayerPrefs::SetInt("QualitySettingsLevel", c.saved);
    engine::PlayerPrefs::Save();
    RestartPlayer();
    // The restart alone must leave the engine on 1. A 3 seen after Boot can then only come from
    // the start-up methods.
    ASSERT_EQ(QualitySettings::GetQualityLevel(), current);
    Boot(c.gate);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
    // Removing the key keeps one case's level from leaking into a later case that saves none.
    engine::PlayerPrefs::DeleteAll();
  }
}

TEST_F(QualitySettingsTest, WithASingleLevelTheBarStandsFullAndNeitherButtonSteps) {
  // The highest index is now 0, so dividing level by highest index would be 0/0; the bar is
  // expected at 1 instead. Both buttons leave the target at 0, which is the bottom and the top at
  // once.
  QualitySettings::set_names({"Only"});
  QualitySettingsMenu* menu = MakeMenu();
  for (const char* button : {"More", "Less"}) {
    ASSERT_TRUE(player().TapObject(button));
    player().Step();
    EXPECT_EQ(menu->targetLevel, 0);
    EXPECT_EQ(menu->fillProgress->anchorMax, (engine::Vector2{1, 1}));
    EXPECT_EQ(menu->levelName->text, "Only");
  }
}

}  // namespace
