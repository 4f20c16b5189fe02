// Choosing the language: the saved choice, the device language with its overrides and the
// available list, the index lookups, and the saved choice surviving a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "framework/localization/DeviceLanguage.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using Languages::Language;
using Localization::DeviceLanguage;

namespace {

// Checks how a language is picked and kept, by setting the saved number, the device language and
// the settings lists and then asking the Languages functions. Those inputs are global state that
// the calls read when asked, so each test fills what its result depends on first. The later tests
// go through LocalizationManager: Initialize has to come before SetLanguage, which then writes the
// choice to PlayerPrefs. Restarting the player shows which part of that state comes back from
// storage.
class LanguagesTest : public testing_support::PlayerTest {
 protected:
  LanguagesTest() { StartPlayer({.assetsDir = assets_.path().string()}); }

  testing_support::TempFolder assets_;
};

TEST_F(LanguagesTest, DetectionFromTheSavedChoiceTheDeviceAndTheAvailableList) {
  struct Case {
    const char* name;
    // 0 means that no choice is saved: the loop leaves the key absent then, and detection goes on
    // to the device language.
    int saved;
    std::string device;
    std::vector<Language> available;
    // With false the device language is returned even if the list lacks it, as in the German row,
    // whose list holds only English.
    bool checkAvailable;
    Language expected;
  };
  // Traced example: "Ukrainian" with English and German available becomes Russian by its override,
  // Russian is not in the list, so the main language, English, is returned. With German and French
  // there is no English either, and the first entry wins. The last three rows give English
  // although their lists do not hold it, so a device name that matches no member does not go
  // through the list.
  const Case cases[] = {
      {"a saved choice is taken unchecked",
       30,
       "German",
       {Language::English},
       true,
       Language::Russian},
      {"the device language when available",
       0,
       "German",
       {Language::English, Language::German},
       true,
       Language::German},
      {"the device language unchecked", 0, "German", {Language::English}, false, Language::German},
      {"Ukrainian is overridden by Russian",
       0,
       "Ukrainian",
       {Language::English, Language::Russian},
       true,
       Language::Russian},
      {"Belarusian is overridden by Russian",
       0,
       "belarusian",
       {Language::English, Language::Russian},
       true,
       Language::Russian},
      {"Catalan is overridden by Spanish",
       0,
       "Catalan",
       {Language::Spanish},
       true,
       Language::Spanish},
      {"no override available: English as main",
       0,
       "Ukrainian",
       {Language::English, Language::German},
       true,
       Language::English},
      {"no English: the first entry as main",
       0,
       "Ukrainian",
       {Language::German, Language::French},
       true,
       Language::German},
      {"case is ignored", 0, "cHINESE", {Language::Chinese}, true, Language::Chinese},
      {"ChineseSimplified is no member: English",
       0,
       "ChineseSimplified",
       {Language::Chinese},
       false,
       Language::English},
      {"Unknown is no member: English",
       0,
       "Unknown",
       {Language::Chinese},
       false,
       Language::English},
      {"a number is no name: English", 0, "30", {Language::Russian}, false, Language::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A saved choice beats the device language, so the 30 of the first row would decide the rows
    // after it if it stayed stored.
    engine::PlayerPrefs::DeleteAll();
    if (c.saved != 0) engine::PlayerPrefs::SetInt("CurrentLanguage", c.saved);
    DeviceLanguage::Set(c.device);
    KelvoSettings::settings().available_languages = c.available;
    EXPECT_EQ(Languages::DetectLanguage(c.checkAvailable), c.expected);
  }
}

TEST_F(LanguagesTest, MainLanguageOverridesAndIndexLookups) {
  auto& settings = KelvoSettings::settings();
  // An empty list has no first entry to take, and the main language is still English.
  settings.available_languages = {};
  EXPECT_EQ(Languages::GetMainLanguage(), Language::English);
  // English is preferred wherever it stands in the list; only without it does the first entry
  // count, as the next assignment shows.
  settings.available_languages = {Language::Russian, Language::English};
  EXPECT_EQ(Languages::GetMainLanguage(), Language::English);
  settings.available_languages = {Language::Russian, Language::Chinese};
  EXPECT_EQ(Languages::GetMainLanguage(), Language::Russian);
  EXPECT_TRUE(Languages::IsAvailable(Language::Chinese));
  EXPECT_FALSE(Languages::IsAvailable(Language::English));

  EXPECT_EQ(Languages::GetOverrideLanguage(Language::Belarusian), Language::Russian);
  EXPECT_EQ(Languages::GetOverrideLanguage(Language::Ukrainian), Language::Russian);
  // The override does not look at the available list: Spanish comes back while only Russian and
  // Chinese are available.
  EXPECT_EQ(Languages::GetOverrideLanguage(Language::Catalan), Language::Spanish);
  EXPECT_EQ(Languages::GetOverrideLanguage(Language::German), Language::German);

  // Chinese is listed twice, at 0 and 2, and the lookup gives the first position. A language that
  // is not in the list, None included, gives -1.
  settings.localized_local_storage = {Language::Chinese, Language::Russian, Language::Chinese};
  EXPECT_EQ(Languages::IndexOfLocalStorage(Language::Chinese), 0);
  EXPECT_EQ(Languages::IndexOfLocalStorage(Language::Russian), 1);
  EXPECT_EQ(Languages::IndexOfLocalStorage(Language::English), -1);
  EXPECT_EQ(Languages::IndexOfLocalStorage(Language::None), -1);
  EXPECT_EQ(Languages::LanguageName(Language::Chinese), "Chinese");
}

TEST_F(LanguagesTest, TheChoiceIsSavedOnTheNextFrameAndSurvivesARestart) {
  KelvoSettings::settings().available_languages = {Language::English, Language::Russian};
  DeviceLanguage::Set("English");
  // Before any storage the language is detected, unchecked.
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  // None names no language to load, so the saved or detected one is used: English here, and
  // Russian for the same call after the restart.
  LocalizationManager::Initialize(std::make_shared<Localization::LocalizationResources>(),
                                  Language::None);
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  // Read after Initialize, so that a save made during start-up is not counted as one made by
  // SetLanguage.
  const int saves = engine::PlayerPrefs::saveCount();
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  // The new number can be read at once, while the save itself waits: the counter stays as it was
  // until the next frame and then rises by exactly one.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLanguage"), 30);
  EXPECT_EQ(engine::PlayerPrefs::saveCount(), saves);
  player().Step();
  EXPECT_EQ(engine::PlayerPrefs::saveCount(), saves + 1);

  RestartPlayer({.assetsDir = assets_.path().string()});
  KelvoSettings::settings().available_languages = {Language::English, Language::Russian};
  // Asked before Initialize has run in the restarted player, so Russian can come only from the
  // stored 30.
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  LocalizationManager::Initialize(std::make_shared<Localization::LocalizationResources>(),
                                  Language::None);
  EXPECT_EQ(LocalizationManager::storage->loaded_lang, Language::Russian);
}

TEST_F(LanguagesTest, AnUnavailableLanguageChangesNothing) {
  KelvoSettings::settings().available_languages = {Language::English};
  LocalizationManager::Initialize(std::make_shared<Localization::LocalizationResources>(),
                                  Language::English);
  // German is not in the list, so the call logs an error and leaves both the current language and
  // the stored number alone. 10 is the number of English, as 30 is that of Russian.
  Languages::SetLanguage(Language::German);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "LocalizationManager: Language are not available for project German"));
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLanguage"), 10);
}

}  // namespace
