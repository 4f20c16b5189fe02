// The localization facade on a resource folder of its own: texts in the current language, "####"
// and defaults, voice clips from both folders with case ignored, the ready event, the fallback to
// the main language's table, and the start-up that always begins in Chinese.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkStartup.h"
#include "framework/FrameworkTemplates.h"
#include "framework/localization/InitLocalization.h"
#include "framework/localization/LanguageText.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;
using Languages::Language;

namespace {

// Runs the localization facade against text tables and clip lists that the tests write into a
// temporary resource folder. Initialize sets up the storage, loads the clips and requests the text
// table; the table arrives through a preload item, and then OnLanguageLoaded is raised.
// SetLanguage repeats this for another language, and GetString and GetSound answer from what is
// loaded at that moment. Settings, preferences and the manager's table are shared static state, so
// files and settings have to be in place before Start is called.
class LocalizationManagerTest : public testing_support::PlayerTest {
 protected:
  LocalizationManagerTest() {
    StartPlayer({.assetsDir = assets_.path().string()});
    auto& settings = KelvoSettings::settings();
    settings.available_languages = {Language::English, Language::Russian, Language::Chinese};
    settings.locale_text_format = TextFormat::JsonSingleRoot;
    // A table is found by "Text" followed by the language name in lower case. Chinese is available
    // but gets no table here, which is what the fallback test relies on.
    WriteResource("LanguageText/Textenglish.json",
                  R"({"data":[{"key":"play_btn","text":"Play"},{"key":"bye","text":"Bye"}]})");
    // The Russian table has no "bye", so only "play_btn" can be compared across the two languages.
    WriteResource("LanguageText/Textrussian.json",
                  R"({"data":[{"key":"play_btn","text":"Играть"}]})");
  }

  void WriteResource(const std::string& path, const std::string& content) {
    const auto file = assets_.path() / "Resources" / path;
    // The parent folders have to exist first, as opening an output file does not create them.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the content is in the
    // file when the method returns. An existing file is overwritten.
    std::ofstream(file) << content;
  }

  // Builds the clip list by hand: the name "a" gives {"clips":[{"name":"a","length":1.0}]}. Names
  // go in unescaped, so they must not contain quotes or backslashes.
  void WriteClips(const std::string& folder, const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
      list.append(list.empty() ? "" : ",")
          .append(R"({"name":")")
          .append(name)
          .append(R"(","length":1.0})");
    WriteResource(folder + "/clips.json", R"({"clips":[)" + list + "]}");
  }

  // Outside the build's first scene a requested table loads at once, in the background.
  void Start(Language target) {
    LocalizationManager::Initialize(std::make_shared<Localization::LocalizationResources>(),
                                    target);
    // The table is loaded over several frames in the background, so the player has to run a little
    // before texts can be asked for.
    player().RunFor(0.1f);
  }

  testing_support::TempFolder assets_;
};

TEST_F(LocalizationManagerTest, TextsFollowTheCurrentLanguage) {
  std::vector<Language> loaded;
  // Subscribed before Start, so that the event for the first language is counted too.
  LocalizationManager::OnLanguageLoaded += [&](Language lang) { loaded.push_back(lang); };
  Start(Language::English);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  ASSERT_TRUE(LocalizationManager::localization_text);
  EXPECT_EQ(LocalizationManager::localization_text->loaded_lang, Language::English);

  Languages::SetLanguage(Language::Russian);
  player().RunFor(0.1f);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  EXPECT_EQ(loaded, (std::vector<Language>{Language::English, Language::Russian}));

  // The same language again: no reload, no save, no event.
  engine::PlayerPrefs::SetInt("CurrentLanguage", 0);
  // The stored number was just set to 0, so a save by this call would show up as 30.
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(loaded.size(), 2u);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLanguage"), 0);
}

TEST_F(LocalizationManagerTest, MissingTextsGiveHashesOrTheCallersDefault) {
  struct Case {
    const char* name;
    bool loaded;
    TextFormat format;
    // An empty error means that the lookup must not log any error of the manager, as in the rows
    // where a default is given.
    std::string key, defValue, expected, error;
  };
  const Case cases[] = {
      {"no table", false, TextFormat::JsonSingleRoot, "k", "", "####",
       "LocalizationManager: Impossible to get a string [k]. LocalizationText is empty now!"},
      {"tables off", false, TextFormat::none, "k", "", "####",
       "LocalizationManager: Localization Text format is not selected! You can select format in "
       "Window/KelvoSettings/Resource. Impossible to get a string [k]."},
      {"no table, a default", false, TextFormat::JsonSingleRoot, "k", "Play", "Play", ""},
      {"a missing key", true, TextFormat::JsonSingleRoot, "nope", "", "####",
       "LocalizationManager: Text with key 'nope'  does not exist ."},
      {"a missing key, a default", true, TextFormat::JsonSingleRoot, "nope", "Play", "Play", ""},
      {"keys are exact", true, TextFormat::JsonSingleRoot, "PLAY_BTN", "", "####",
       "does not exist"},
      {"a present key ignores the default", true, TextFormat::JsonSingleRoot, "bye", "x", "Bye",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is static and outlives a row, so it is dropped first; otherwise a row meant to
    // have no table would find the previous one.
    LocalizationManager::localization_text.reset();
    // Start runs before the row's own format is set, so it uses the format of the row before. A
    // row that loads a table therefore has to follow one with JsonSingleRoot.
    if (c.loaded) Start(Language::English);
    KelvoSettings::settings().locale_text_format = c.format;
    // Cleared after Start, so that only messages from the lookup itself are checked.
    log_.Clear();
    // An empty default selects the call without one, so the table has no way to express an empty
    // string passed as the default.
    const std::string text = c.defValue.empty() ? LocalizationManager::GetString(c.key)
                                                : LocalizationManager::GetString(c.key, c.defValue);
    EXPECT_EQ(text, c.expected);
    if (c.error.empty())
      EXPECT_FALSE(log_.Contains(LogLevel::Error, "LocalizationManager"));
    else
      EXPECT_TRUE(log_.Contains(LogLevel::Error, c.error));
  }
}

TEST_F(LocalizationManagerTest, AMissingTableFallsBackToTheMainLanguageOnce) {
  Start(Language::Chinese);
  EXPECT_TRUE(
      log_.Contains(LogLevel::Warning, "LocalizationManager: Text file for Chinese not found !"));
  // The fallback replaces only the table: the current language remains Chinese while the texts
  // come from English.
  EXPECT_EQ(Languages::GetLanguage(), Language::Chinese);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  EXPECT_EQ(LocalizationManager::localization_text->loaded_lang, Language::English);

  // The main language failing too only warns.
  std::filesystem::remove(assets_.path() / "Resources/LanguageText/Textenglish.json");
  LocalizationManager::localization_text.reset();
  log_.Clear();
  // English is the main language itself, so there is nothing further to fall back to: one warning,
  // no second attempt and no table.
  LocalizationManager::InitLanguageText(Language::English);
  player().RunFor(0.1f);
  EXPECT_EQ(log_.Count("not found !"), 1);
  EXPECT_FALSE(LocalizationManager::localization_text);
}

TEST_F(LocalizationManagerTest, VoiceClipsFromBothFoldersWithCaseIgnored) {
  WriteClips("Sounds/MultiLanguage/English", {"hp - 1", "Hello"});
  WriteClips("Sounds/MultiLanguage/Russian", {"hp - 2"});
  WriteClips("Sounds/NonLanguage", {"Button - Click", "HELLO"});

  // Asked before Initialize: the missing storage is logged as an error and a null clip is
  // returned.
  EXPECT_EQ(LocalizationManager::GetSound("hp - 1"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "LocalizationManager: storage is not initialized!"));

  Start(Language::English);
  struct Case {
    const char* asked;
    const char* found;  // null: no clip
    float length;
  };
  // "HP - 1" finds "hp - 1", and the clip keeps the spelling of its file. "hp - 2" exists only in
  // the Russian folder, so it is a miss while English is loaded.
  const Case cases[] = {
      {"hp - 1", "hp - 1", 1.0f},
      {"HP - 1", "hp - 1", 1.0f},
      {"button - click", "Button - Click", 1.0f},
      {"HELLO", "Hello", 1.0f},  // the language's clip wins over the neutral one
      {"hp - 2", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    // Cleared for each row, so an error can only belong to the clip asked for here.
    log_.Clear();
    const engine::ClipHandle clip = LocalizationManager::GetSound(c.asked);
    if (!c.found) {
      EXPECT_EQ(clip, nullptr);
      EXPECT_TRUE(log_.Contains(
          LogLevel::Error, std::string("LocalizationManager: Sound [") + c.asked + "] not found!"));
      // A row without a clip ends here, since the checks below read the clip's name and length.
      continue;
    }
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.found);
    EXPECT_FLOAT_EQ(clip->length(), c.length);
  }

  Languages::SetLanguage(Language::Russian);
  // The clips are exchanged within SetLanguage, with no frame in between. The English "hp - 1" is
  // gone afterwards, and "hello" now reaches the neutral "HELLO" that the English clip had hidden.
  EXPECT_NE(LocalizationManager::GetSound("hp - 2"), nullptr);
  EXPECT_EQ(LocalizationManager::GetSound("hp - 1"), nullptr);
  EXPECT_EQ(LocalizationManager::GetSound("hello")->name(), "HELLO");
}

TEST_F(LocalizationManagerTest, WithoutNeutralClipsAMissIsSilentAndDuplicatesKeepTheFirst) {
  // A folder's clips come in name order: "HP - 1" before "hp - 1".
  WriteClips("Sounds/MultiLanguage/English", {"hp - 1", "HP - 1"});
  // The two names differ only in case, so they count as one. "HP - 1" is taken first, and the
  // second is refused with a logged exception without ending the load.
  Start(Language::English);
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "LocalizationManager: Can't add sound [hp - 1]"));
  EXPECT_EQ(LocalizationManager::GetSound("Hp - 1")->name(), "HP - 1");
  log_.Clear();
  // There is no neutral folder in this test, and the miss returns null without the "not found"
  // error that the previous test expects.
  EXPECT_EQ(LocalizationManager::GetSound("pr - 9"), nullptr);
  EXPECT_FALSE(log_.Contains("not found"));
}

TEST_F(LocalizationManagerTest, StartUpAlwaysBeginsInChineseWhateverWasSaved) {
  WriteResource("LanguageText/Textchinese.json", R"({"data":[{"key":"play_btn","text":"开始"}]})");
  // 30 is Russian. It would win in normal detection, so ending with 6, the number of Chinese,
  // shows that Init does not consult the saved choice.
  engine::PlayerPrefs::SetInt("CurrentLanguage", 30);
  std::vector<Language> loaded;
  LocalizationManager::OnLanguageLoaded += [&](Language lang) { loaded.push_back(lang); };
  Localization::InitLocalization::Init();
  player().RunFor(0.1f);
  EXPECT_EQ(loaded, std::vector<Language>{Language::Chinese});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLanguage"), 6);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "开始");

  // Without Chinese among the available languages nothing is made ready.
  RestartPlayer({.assetsDir = assets_.path().string()});
  // The restart keeps the preferences but the list now lacks Chinese, so Init is refused: the
  // storage exists, yet it has no language loaded.
  KelvoSettings::settings().available_languages = {Language::English};
  Localization::InitLocalization::Init();
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "LocalizationManager: Language are not available for project Chinese"));
  EXPECT_EQ(LocalizationManager::storage->loaded_lang, Language::None);
  EXPECT_EQ(Languages::GetLanguage(), Language::Chinese);  // the saved choice, unchecked
}

TEST_F(LocalizationManagerTest, TheGameBootsIntoTheShippedChineseTableWithTheSplashSwitch) {
  // Starts the player again without the temporary folder that the constructor gave it, so the
  // tables written there play no part.
  StartPlayer();  // the shipped resource folder and settings
  RegisterFrameworkTemplates();
  for (const char* scene : {"InitScene", "Kelvo_Splash", "MainMenu"})
    engine::SceneCatalog::Register(scene, [](engine::Scene&) {});
  // Registered before Boot, so that the start-up steps are in place when the player boots.
  RegisterFrameworkStartup();
  player().Boot();
  EXPECT_EQ(Languages::GetLanguage(), Language::Chinese);
  // In the build's first scene the table waits for the first switch.
  EXPECT_FALSE(LocalizationManager::localization_text);
  // The wait goes through the splash scene into the menu; the first switch on the way runs the
  // listed table as a preload, which is why the texts are there afterwards.
  ASSERT_TRUE(player().RunUntil(
      [] { return engine::SceneManager::GetActiveScene()->name() == "MainMenu"; }, 10.0f));
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "开始");
  EXPECT_EQ(LocalizationManager::GetString("quit_dialogue"), "你要退出吗？");
}

TEST_F(LocalizationManagerTest, ALanguageTextShowsItsKeyAndFollowsLanguageChanges) {
  engine::GameObject* label = engine::GameObject::CreateUI("Label");
  auto* text = label->AddComponent<engine::Text>();
  label->AddComponent<Localization::LanguageText>();
  // No table is loaded yet, so the label shows the placeholder as soon as the component is added.
  // The test sets no key on it; the later texts are those of "play_btn".
  EXPECT_EQ(text->text, "####");
  // A table from the resource folder is in place before the event is raised.
  Start(Language::English);
  EXPECT_EQ(text->text, "Play");
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(text->text, "Играть");
  // An inactive label no longer follows the language, so it keeps the Russian text although
  // English is set next.
  label->SetActive(false);
  Languages::SetLanguage(Language::English);
  EXPECT_EQ(text->text, "Играть");
}

}  // namespace
