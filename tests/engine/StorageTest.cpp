// The preference store through its static entry, and the resource folder.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Writes preferences and resource files and reads them back through the static PlayerPrefs and
// Resources calls, with a player restart in between where persistence is the question.
// WriteResource fills a temporary assets folder, which Resources reads only when the player was
// started with it. Templates are registered in code and need no file.
class StorageTest : public testing_support::PlayerTest {
 protected:
  void WriteResource(const std::string& relative, const std::string& text) {
    auto path = assets_.path() / "Resources" / relative;
    // The relative path may hold folders, as in "Levels/1.json", and opening a stream doesn't
    // create them.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  testing_support::TempFolder assets_;
};

TEST_F(StorageTest, SavedPreferencesSurviveARestartUnsavedOnesDoNot) {
  PlayerPrefs::SetInt("openLvl", 4);
  PlayerPrefs::SetString("CurrentLanguage", "Chinese");
  PlayerPrefs::Save();
  // Set after Save, so it exists only in the running player and must be gone after the restart.
  PlayerPrefs::SetFloat("volumeFX", 0.5f);
  RestartPlayer();
  EXPECT_EQ(PlayerPrefs::GetInt("openLvl"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("CurrentLanguage"), "Chinese");
  EXPECT_FALSE(PlayerPrefs::HasKey("volumeFX"));
  EXPECT_EQ(PlayerPrefs::GetFloat("volumeFX", 1.0f), 1.0f);
  EXPECT_TRUE(std::filesystem::exists(Application::persistentDataPath() + "/prefs.sqlite"));
}

TEST_F(StorageTest, TextAssetsByPathWithoutExtension) {
  StartPlayer({.assetsDir = assets_.path().string()});
  // Written after the player has started, so a load has to find files that weren't there at the
  // start.
  WriteResource("Levels/1.json", "{\"a\": 1}");
  WriteResource("LanguageText/Textenglish.xml", "<root/>");
  EXPECT_EQ(Resources::LoadText("LanguageText/Textenglish"), "<root/>");
  auto level = Resources::LoadJson("Levels/1");
  ASSERT_TRUE(level);
  EXPECT_EQ((*level)["a"], 1);
  // A missing file gives an empty result.
  EXPECT_FALSE(Resources::LoadText("Levels/2"));
}

TEST_F(StorageTest, BrokenJsonIsLoggedAndGivesNothing) {
  StartPlayer({.assetsDir = assets_.path().string()});
  WriteResource("Broken.json", "{\"a\": ");
  EXPECT_FALSE(Resources::LoadJson("Broken"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Resources: Broken is not valid JSON"));
}

TEST_F(StorageTest, TemplatesInstantiateWholeBeforeWaking) {
  struct Panel : Component {
    bool sawChild = false;
    // The builder adds this component before it creates the label. The child is seen only if Awake
    // waits until the whole template is built; run from within AddComponent, it would find
    // nothing.
    void Awake() override { sawChild = transform()->Find("Label") != nullptr; }
  };
  Resources::RegisterTemplate("UI/Panel", [](GameObject& root) {
    root.AddComponent<Panel>();
    GameObject::Create("Label", root.transform());
  });
  auto* parent = GameObject::Create("Canvas");
  GameObject* panel = Resources::Instantiate("UI/Panel", parent->transform());
  ASSERT_NE(panel, nullptr);
  // The instance is named after the last part of the template's path.
  EXPECT_EQ(panel->name(), "Panel");
  EXPECT_EQ(panel->transform()->parent(), parent->transform());
  EXPECT_TRUE(panel->GetComponent<Panel>()->sawChild);
  EXPECT_EQ(Resources::Instantiate("UI/Missing"), nullptr);
  // Under a UI rectangle the instance is a UI element itself.
  auto* canvas = GameObject::CreateUI("UICanvas");
  GameObject* uiPanel = Resources::Instantiate("UI/Panel", canvas->transform());
  EXPECT_NE(dynamic_cast<RectTransform*>(uiPanel->transform()), nullptr);
}

}  // namespace
