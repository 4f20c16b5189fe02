// The main menu's settings and quit confirmation through the real player, its start-up and its
// taps: the settings panel, its sound and vibration toggles kept across a restart, the language
// picker switching every keyed text and the voice clips, and the back key asking before quitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStreamContainer.h"
#include "audio/Vibration.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/LanguageTextKey.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/linker/LinkerComponents.h"
#include "framework/panels/WarningPanel.h"
#include "game/GameSetup.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

using engine::GameObject;
using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Languages::Language;

namespace {

class MenuSettingsTest : public testing_support::PlayerTest {
 protected:
  MenuSettingsTest() { OpenMenu(); }
  // A run of the game from its start-up into the main menu, on this test's data folder.
  void OpenMenu() {
    StartPlayer();
    InstallGame();
    Kelvo::SceneManagement::SceneLoaderBase::SetStartScene("MainMenu");
    player().Boot();
    ASSERT_TRUE(player().RunUntil(
        [] {
          return !SceneLoader::IsLoadingLevel() &&
                 SceneLoader::GetCurrentScene() == Scenes::MainMenu;
        },
        10));
    player().RunFor(0.5f);
  }
  void Tap(const std::string& name) {
    ASSERT_TRUE(player().TapObject(name)) << name;
    player().Step();
  }
  void OpenSettings() {
    Tap("Settings");
    player().RunFor(0.3f);
  }
  void Back() {
    player().PressKey(engine::KeyCode::Escape);
    player().Step();
  }
  static bool IsOn(const std::string& toggle) {
    return GameObject::Find(toggle)->GetComponent<engine::Toggle>()->isOn();
  }
  static Kelvo::Linker::SettingsPanel* Panel() {
    return GameObject::FindObjectOfType<Kelvo::Linker::SettingsPanel>();
  }
  static bool AllGroupsMuted() {
    for (const auto& group : Kelvo::Audio::AudioControllerBase::groups())
      if (!group->IsMuted()) return false;
    return true;
  }
};

TEST_F(MenuSettingsTest, TheSettingsPanelOpensFromTheMenuWithoutAMusicToggle) {
  EXPECT_FALSE(Panel()->pannel_shown);
  OpenSettings();
  EXPECT_TRUE(Panel()->pannel->gameObject()->activeInHierarchy());
  EXPECT_NE(GameObject::Find("Sounds"), nullptr);
  EXPECT_NE(GameObject::Find("Vibro"), nullptr);
  EXPECT_EQ(GameObject::Find("Music"), nullptr);
  Tap("Close");
  player().RunFor(0.3f);
  EXPECT_FALSE(Panel()->pannel->gameObject()->activeInHierarchy());
  // The settings button opens it again, and a tap beside the panel closes it.
  OpenSettings();
  player().Tap({20, 20});
  player().RunFor(0.3f);
  EXPECT_FALSE(Panel()->pannel_shown);
}

TEST_F(MenuSettingsTest, TheSoundsAndVibrationChoicesAreKeptAcrossARestart) {
  OpenSettings();
  EXPECT_FALSE(IsOn("Sounds"));
  EXPECT_FALSE(IsOn("Vibro"));
  Tap("Sounds");
  Tap("Vibro");
  EXPECT_TRUE(AllGroupsMuted());
  EXPECT_FALSE(Kelvo::Vibration::IsEnabled());
  player().RunFor(0.2f);

  OpenMenu();
  OpenSettings();
  EXPECT_TRUE(IsOn("Sounds"));
  EXPECT_TRUE(IsOn("Vibro"));
  EXPECT_TRUE(AllGroupsMuted());
  EXPECT_FALSE(Kelvo::Vibration::IsEnabled());
  Tap("Sounds");
  EXPECT_FALSE(Kelvo::Audio::AudioControllerBase::GetGroup(0)->IsMuted());
  EXPECT_FALSE(AllGroupsMuted());
}

TEST_F(MenuSettingsTest, ChoosingALanguageSwitchesEveryKeyedTextAndTheVoiceAtOnce) {
  // Every start begins in the product's start-up language.
  EXPECT_EQ(Languages::GetLanguage(), Language::Chinese);
  OpenSettings();
  struct Case {
    Language lang;
    const char* title;
  };
  for (const Case c : {Case{Language::English, "Settings"}, Case{Language::Russian, "Настройки"},
                       Case{Language::Chinese, "设置"}}) {
    const std::string name = Languages::LanguageName(c.lang);
    SCOPED_TRACE(name);
    Tap("Language");
    player().RunFor(0.6f);
    Tap(name);
    // The same frame as the tap: every keyed text on the screen, the flag and the voice.
    EXPECT_EQ(Languages::GetLanguage(), c.lang);
    EXPECT_EQ(GameObject::Find("Title")->GetComponent<engine::Text>()->text, c.title);
    int keyed = 0;
    for (auto* key : GameObject::FindObjectsOfType<Kelvo::Localization::LanguageTextKey>()) {
      EXPECT_EQ(key->GetComponent<engine::Text>()->text,
                Kelvo::LocalizationManager::GetString(key->text_key));
      ++keyed;
    }
    EXPECT_GT(keyed, 0);
    EXPECT_EQ(GameObject::Find("Language")->GetComponent<engine::Image>()->sprite, name);
    engine::ClipHandle voice = Kelvo::LocalizationManager::GetSound("hp - 1");
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice, engine::AudioClips::Load("Sounds/MultiLanguage/" + name + "/hp - 1"));
    // The list slides back for the next choice.
    Tap("Language");
    player().RunFor(0.6f);
  }
}

TEST_F(MenuSettingsTest, AChosenLanguageIsSavedAndTheNextStartBeginsInTheStartUpLanguage) {
  OpenSettings();
  Tap("Language");
  player().RunFor(0.6f);
  Tap("Russian");
  player().Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Languages::kCurrentLanguagePref),
            static_cast<int>(Language::Russian));
  OpenMenu();
  EXPECT_EQ(Languages::GetLanguage(), Language::Chinese);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Languages::kCurrentLanguagePref),
            static_cast<int>(Language::Chinese));
}

TEST_F(MenuSettingsTest, TheBackKeyAsksBeforeQuitting) {
  Back();
  ASSERT_TRUE(Kelvo::WarningPanel::IsShown());
  EXPECT_EQ(GameObject::Find("Message")->GetComponent<engine::Text>()->text,
            Kelvo::LocalizationManager::GetString("quit_dialogue"));
  Tap("No");
  EXPECT_FALSE(Kelvo::WarningPanel::IsShown());
  EXPECT_FALSE(engine::Application::quitRequested());
  player().RunFor(0.6f);
  // The back key a second time closes the box.
  Back();
  EXPECT_TRUE(Kelvo::WarningPanel::IsShown());
  Back();
  EXPECT_FALSE(Kelvo::WarningPanel::IsShown());
  player().RunFor(0.6f);
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
  Back();
  Tap("Yes");
  EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
