// The settings record (defaults, shipped asset, reading faults, derived values) and the start-up
// gate.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "framework/FrameworkStartup.h"
#include "framework/FrameworkTemplates.h"
#include "framework/settings/AwakeStatic.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/settings/ProjectSettingsContainer.h"
#include "framework/utils/ConstSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using Languages::Language;

namespace {

// Each test runs on a player from the base fixture, and the two helpers replace it with one whose
// assets folder is assets_. A test that calls neither of them reads the shipped asset.
class SettingsTest : public testing_support::PlayerTest {
 protected:
  // Restarts the player on a resource folder of its own that holds `text` as the asset.
  void UseSettingsAsset(const std::string& text) {
    // The player starts before the asset exists, so this relies on the record being read no
    // earlier than the next KelvoSettings::settings() call or Boot(). Settings touched in between
    // would miss the text.
    StartPlayer({.assetsDir = assets_.path().string()});
    std::filesystem::create_directories(assets_.path() / "Resources");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything reads the asset. Opening it truncates the file, so in a loop each case fully
    // replaces the text of the one before.
    std::ofstream(assets_.path() / "Resources" / "ProjectSettings.json") << text;
  }
  // This only leaves the asset unwritten and deletes nothing. Called after UseSettingsAsset in the
  // same test, it would still find the earlier file in assets_.
  void UseNoSettingsAsset() { StartPlayer({.assetsDir = assets_.path().string()}); }

  // The origin of the record is told by the dynamic type of the container. A null container also
  // gives false, so the tests call settings() first and ask this afterwards.
  static bool IsFallbackRecord() {
    return dynamic_cast<Linker::ProjectSettingsContainer*>(KelvoSettings::container.get()) !=
           nullptr;
  }

  // googletest builds a new fixture for every test, so an asset written here never reaches another
  // test, but it does survive player restarts within one test.
  testing_support::TempFolder assets_;
};

// The checks are non-fatal, so a wrong group reports all of its differing fields at once. The
// caller must have made sure that the group exists.
void ExpectGroup(const Audio::AudioGroupSettings& group, bool musicLike, bool solo, float volume) {
  EXPECT_EQ(group.isMusicLike, musicLike);
  EXPECT_EQ(group.isSoloGroup, solo);
  EXPECT_FLOAT_EQ(group.volume_multiplier, volume);
}

// A missing asset is a normal state and not a fault: the defaults apply and the log stays empty,
// in contrast to an asset that is present but unreadable.
TEST_F(SettingsTest, WithoutTheAssetTheGameModuleRecordHoldsTheDefaultsSilently) {
  UseNoSettingsAsset();
  const KelvoSettingsData& s = KelvoSettings::settings();
  EXPECT_TRUE(IsFallbackRecord());
  EXPECT_EQ(s.first_scene_name, "MainMenu");
  // The extra parentheses are needed because the preprocessor would otherwise split the macro
  // arguments at the comma inside the braces.
  EXPECT_EQ(s.available_languages, (std::vector{Language::English, Language::Russian}));
  // This one is fatal because the lines below index the vector, which would be undefined behaviour
  // on a shorter list.
  ASSERT_EQ(s.audio_groups.size(), 3u);
  ExpectGroup(s.audio_groups[Audio::AudioGroupSettings::FX], false, false, 0.8f);
  ExpectGroup(s.audio_groups[Audio::AudioGroupSettings::VOICE], false, false, 1.0f);
  ExpectGroup(s.audio_groups[Audio::AudioGroupSettings::MUSIC], true, true, 0.3f);
  EXPECT_EQ(s.transition_method, SceneManagement::TransitionMethod::Tween);
  EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
  EXPECT_FLOAT_EQ(s.splash_duration, 2.0f);
  EXPECT_TRUE(s.async_load);
  EXPECT_TRUE(s.static_awake_initialization);
  EXPECT_EQ(s.localized_text_path, PathInfo("LanguageText/Text", ""));
  EXPECT_EQ(s.resized_capture_hotkey, engine::KeyCode::F12);
  EXPECT_TRUE(log_.entries().empty());
}

// No helper is called here, so the record comes from the asset the game ships with. A change to
// that asset has to be matched in these values.
TEST_F(SettingsTest, TheShippedAssetLoads) {
  const KelvoSettingsData& s = KelvoSettings::settings();
  EXPECT_FALSE(IsFallbackRecord());
  ASSERT_EQ(s.audio_groups.size(), 4u);
  ExpectGroup(s.audio_groups[Audio::AudioGroupSettings::MUSIC], true, true, 0.3f);
  // Index 3 lies past the three groups of the default list, so it can only come from the asset.
  ExpectGroup(s.audio_groups[3], false, false, 1.0f);
  EXPECT_EQ(s.available_languages,
            (std::vector{Language::English, Language::Russian, Language::Chinese}));
  // Vector equality includes the order, so the asset has to list both sets of languages in the
  // same sequence.
  EXPECT_EQ(s.localized_local_storage, s.available_languages);
  EXPECT_EQ(s.locale_text_format, TextFormat::JsonSingleRoot);
  EXPECT_EQ(s.splash_scenes, std::vector<std::string>{"Kelvo_Splash"});
  EXPECT_EQ(s.first_scene_name, "MainMenu");
  EXPECT_TRUE(s.static_awake_initialization);
  // Only errors that mention ProjectSettings are ruled out; other log entries do not fail the
  // test.
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "ProjectSettings"));
}

// Omission is covered on two levels: fields missing from the record and fields missing from an
// element of one of its lists.
TEST_F(SettingsTest, FieldsTheAssetLeavesOutKeepTheirDefaults) {
  UseSettingsAsset(R"({"first_scene_name": "Map", "transition_method": 2,
                       "audio_groups": [{"isMusicLike": true}],
                       "android_provider_settings": [{"paramIndex": 3, "param": "app", "value": "x1"}]})");
  const KelvoSettingsData& s = KelvoSettings::settings();
  EXPECT_EQ(s.first_scene_name, "Map");
  // Enumerations are stored in the asset as numbers, here 2 for None, while the default is Tween.
  EXPECT_EQ(s.transition_method, SceneManagement::TransitionMethod::None);
  ASSERT_EQ(s.audio_groups.size(), 1u);
  // A list in the asset replaces the default list as a whole and is not merged into it. One group
  // is left instead of three, and its missing volume is the 1.0 of a plain group, not the 0.8 of
  // the default group at index 0.
  ExpectGroup(s.audio_groups[0], true, false, 1.0f);
  ASSERT_EQ(s.android_provider_settings.size(), 1u);
  EXPECT_EQ(s.android_provider_settings[0].paramIndex, 3);
  EXPECT_EQ(s.android_provider_settings[0].value, "x1");
  EXPECT_FLOAT_EQ(s.splash_duration, 2.0f);
  EXPECT_EQ(s.available_languages, (std::vector{Language::English, Language::Russian}));
  EXPECT_EQ(s.click_btn_sound, "Button - Click");
  EXPECT_TRUE(log_.entries().empty());
}

// Faults are contained per field: the bad one falls back to its default and is logged by name,
// while the rest of the asset still counts.
TEST_F(SettingsTest, AFieldOfTheWrongTypeIsLoggedAndKeepsItsDefault) {
  struct Case {
    const char* field;
    const char* value;
    // Each predicate tests for the default value, so it has to be updated together with the
    // defaults.
    std::function<bool(const KelvoSettingsData&)> keptDefault;
  };
  // Several values are near misses that a lenient reader would convert: 0 for a bool, "2" in
  // quotes for a float, 1.5 for an enumeration. async_load defaults to true, so a 0 taken as false
  // would show.
  const Case cases[] = {
      {"async_load", "0", [](auto& s) { return s.async_load; }},
      {"splash_duration", "\"2\"", [](auto& s) { return s.splash_duration == 2.0f; }},
      {"static_awake_initialization", "null",
       [](auto& s) { return s.static_awake_initialization; }},
      {"popul_notify_style", "300", [](auto& s) { return s.popul_notify_style == 1; }},
      {"custom_global_assets_version", "-1",
       [](auto& s) { return s.custom_global_assets_version == PathInfo::without_version_folder; }},
      {"transition_method", "1.5",
       [](auto& s) { return s.transition_method == SceneManagement::TransitionMethod::Tween; }},
      {"available_languages", "[10, \"Chinese\"]",
       [](auto& s) { return s.available_languages.size() == 2; }},
      {"audio_groups", "[{\"volume_multiplier\": 0.5}, {\"isSoloGroup\": \"yes\"}]",
       [](auto& s) {
         // One bad element rejects the whole list. The first element with volume 0.5 is valid on
         // its own, yet the three default groups remain and the first still has 0.8.
         return s.audio_groups.size() == 3 && s.audio_groups[0].volume_multiplier == 0.8f;
       }},
      {"localized_text_path", "\"LanguageText/Text\"",
       [](auto& s) { return s.localized_text_path.prefix == "LanguageText/Text"; }},
      {"splash_scenes", "{\"0\": \"Kelvo_Splash\"}",
       [](auto& s) { return s.splash_scenes.empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // For the first case this builds {"first_scene_name": "Map", "async_load": 0}. The valid field
    // beside the bad one shows that the record itself was still read from the asset.
    UseSettingsAsset(std::string(R"({"first_scene_name": "Map", ")") + c.field + "\": " + c.value +
                     "}");
    // This call reads the asset and so writes the log entries checked below; it has to come after
    // UseSettingsAsset and before the log checks.
    const KelvoSettingsData& s = KelvoSettings::settings();
    EXPECT_TRUE(c.keptDefault(s));
    EXPECT_EQ(s.first_scene_name, "Map");
    EXPECT_TRUE(
        log_.Contains(engine::LogLevel::Error, std::string("KelvoSettings: the field ") + c.field +
                                                   " of ProjectSettings has the wrong type"));
    // Exactly one entry means that the fault is reported once and that the valid field causes no
    // message.
    EXPECT_EQ(log_.entries().size(), 1u);
    // The count above is per case, so entries of this round must not be left for the next one.
    log_.Clear();
  }
}

// JSON has no infinity or NaN; a huge exponent is how a number that no float holds gets in.
TEST_F(SettingsTest, ANumberNoFloatHoldsOrANegativeDurationKeepsTheDefault) {
  struct Case {
    const char* field;
    const char* value;
    std::function<bool(const KelvoSettingsData&)> read;
    const char* logged;  // none when the value is taken
  };
  // The rows mark the limits on both sides. The largest float is about 3.4028e38, so 3.5e38 is
  // refused and 3.4e38 is taken. A zero duration is valid and a negative one is not. -1e39 breaks
  // both rules and is reported as not finite.
  const Case cases[] = {
      {"transition_duration", "1e39", [](auto& s) { return s.transition_duration == 0.5f; },
       "the field transition_duration of ProjectSettings is 1e+39, not a finite float; its "
       "default 0.5 is kept"},
      {"splash_duration", "-1e39", [](auto& s) { return s.splash_duration == 2.0f; },
       "the field splash_duration of ProjectSettings is -1e+39, not a finite float"},
      {"splash_duration", "-1", [](auto& s) { return s.splash_duration == 2.0f; },
       "the field splash_duration of ProjectSettings is -1, a negative duration; its default 2 "
       "is kept"},
      {"ads_interstitial_delay", "-0.5", [](auto& s) { return s.ads_interstitial_delay == 30.0f; },
       "the field ads_interstitial_delay of ProjectSettings is -0.5, a negative duration"},
      {"ads_rewarded_vidoe_delay", "3.5e38",
       [](auto& s) { return s.ads_rewarded_vidoe_delay == 0.0f; },
       "the field ads_rewarded_vidoe_delay of ProjectSettings is 3.5e+38, not a finite float"},
      {"audio_groups", "[{\"volume_multiplier\": 1e39}]",
       [](auto& s) {
         // The range check reaches into list elements too, and again a single bad number costs the
         // whole list. The message then names the field without the number.
         return s.audio_groups.size() == 3 && s.audio_groups[0].volume_multiplier == 0.8f;
       },
       "the field audio_groups of ProjectSettings has the wrong type or a number out of range"},
      {"transition_duration", "0", [](auto& s) { return s.transition_duration == 0.0f; }, nullptr},
      {"splash_duration", "3.4e38", [](auto& s) { return s.splash_duration == 3.4e38f; }, nullptr},
      {"audio_groups", "[{\"volume_multiplier\": -2}]",
       [](auto& s) {
         // The sign rule belongs to durations: a negative volume multiplier is taken as it stands.
         return s.audio_groups.size() == 1 && s.audio_groups[0].volume_multiplier == -2.0f;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value);
    UseSettingsAsset(std::string(R"({"first_scene_name": "Map", ")") + c.field + "\": " + c.value +
                     "}");
    const KelvoSettingsData& s = KelvoSettings::settings();
    EXPECT_TRUE(c.read(s));
    EXPECT_EQ(s.first_scene_name, "Map");
    // A row with a message expects that single entry, while a row with nullptr expects silence, so
    // an accepted value may not even cause a warning.
    if (c.logged) {
      EXPECT_TRUE(
          log_.Contains(engine::LogLevel::Error, std::string("KelvoSettings: ") + c.logged));
      EXPECT_EQ(log_.entries().size(), 1u);
    } else {
      EXPECT_TRUE(log_.entries().empty());
    }
    log_.Clear();
  }
}

// A transition read as infinite seconds would hold the first switch in its fade for good.
TEST_F(SettingsTest, AnInfiniteTransitionInTheAssetDoesNotStallTheStart) {
  // 1e39 is valid JSON but exceeds the float range, so the transition has to run with the default
  // 0.5 for the switch to finish.
  UseSettingsAsset(R"({"first_scene_name": "Menu", "transition_duration": 1e39})");
  RegisterFrameworkTemplates();
  for (const char* name : {"InitScene", "Menu"})
    engine::SceneCatalog::Register(name, [](engine::Scene&) {});
  // Templates, scenes and start-up methods are all registered before Boot(), which is what runs
  // the start-up methods and opens the first scene.
  RegisterFrameworkStartup();
  player().Boot();
  // The limit turns a stalled fade into a failed expectation instead of an endless loop.
  EXPECT_TRUE(player().RunUntil(
      [] { return engine::SceneManager::GetActiveScene()->name() == "Menu"; }, 3));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "the field transition_duration of ProjectSettings is 1e+39"));
}

// Here the whole record is given up, unlike with a single bad field. The cases fail at different
// stages: the first text is cut off and does not parse, the second parses but is an array, so it
// has no named fields to read.
TEST_F(SettingsTest, AnUnreadableAssetGivesTheDefaults) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"first_scene_name\": ", "Resources: ProjectSettings is not valid JSON"},
      {"[\"Map\"]", "KelvoSettings: ProjectSettings is not a JSON object"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    UseSettingsAsset(text);
    // The settings() call does the reading, so it has to precede the checks of the container and
    // the log.
    EXPECT_EQ(KelvoSettings::settings().first_scene_name, "MainMenu");
    EXPECT_TRUE(IsFallbackRecord());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, error));
    log_.Clear();
  }
}

// settings() hands out a mutable reference, so code can change the record while the game runs.
// Such changes, and the static isUnlockedProgress, must not outlive the player.
TEST_F(SettingsTest, EachRunReadsTheAssetAfresh) {
  KelvoSettings::settings().ads_manager_debug = true;
  KelvoSettings::isUnlockedProgress = true;
  RestartPlayer();
  EXPECT_FALSE(KelvoSettings::settings().ads_manager_debug);
  EXPECT_FALSE(KelvoSettings::isUnlockedProgress);
}

// 4294967295 stands for no version folder and gives version 1 with an empty folder name. 0 means
// the application's own version, so "1.2.3" becomes 123. Any other number, such as 7, is used
// directly.
TEST_F(SettingsTest, GlobalAssetsVersionFollowsTheOverride) {
  struct Case {
    uint32_t custom;
    uint32_t version;
    const char* folder;
  };
  const Case cases[] = {
      {4294967295u, 1, ""},
      {0, 123, "123"},
      {7, 7, "7"},
  };
  engine::Player::Current().application().version = "1.2.3";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.custom);
    // The override is changed on the live record without a restart, so both results have to be
    // worked out at each call and not stored when the asset is read.
    KelvoSettings::settings().custom_global_assets_version = c.custom;
    EXPECT_EQ(KelvoSettings::settings().global_assets_version(), c.version);
    EXPECT_EQ(KelvoSettings::settings().global_assets_version_folder(), c.folder);
  }
}

// Non-digits are dropped and the remaining digits are read as one number, so "2.10" gives 210. The
// result does not order versions: "1.0.12" gives 1012, more than "2.10". Text without digits gives
// 1, as does a number past 32 bits: "42949.67296" reads as 4294967296, one above the largest
// value.
TEST(ConstSettingsTest, VersionNumberIsTheDigitsOfTheVersionText) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"", 1},
      {"v", 1},
      {"1.0.12", 1012},
      {"2.10", 210},
      {"1.2.3", 123},
      {"v3 (beta 4)", 34},
      {"4294967295", 4294967295u},
      {"42949.67296", 1},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << '"' << text << '"';
  }
}

// The Windows editor shares the Android id and the macOS editor the iOS one. Desktop players have
// no id and get an empty string.
TEST_F(SettingsTest, AnalyticsIdFollowsThePlatform) {
  KelvoSettings::settings().android_analytics_id = "and-1";
  KelvoSettings::settings().ios_analytics_id = "ios-1";
  const std::pair<engine::RuntimePlatform, const char*> cases[] = {
      {engine::RuntimePlatform::Android, "and-1"},
      {engine::RuntimePlatform::WindowsEditor, "and-1"},
      {engine::RuntimePlatform::IPhonePlayer, "ios-1"},
      {engine::RuntimePlatform::OSXEditor, "ios-1"},
      {engine::RuntimePlatform::LinuxPlayer, ""},
      {engine::RuntimePlatform::WindowsPlayer, ""},
  };
  for (const auto& [platform, id] : cases) {
    // The platform changes under a running player, so analytics_id() has to look it up at every
    // call.
    player().application().platform = platform;
    EXPECT_EQ(KelvoSettings::settings().analytics_id(), id) << engine::PlatformName(platform);
  }
}

TEST(AudioGroupSettingsTest, DefaultGroupNames) {
  // An index without a name of its own falls back to "Id " and the number, as 5 does here.
  const std::pair<int, const char*> cases[] = {{0, "FX"}, {1, "VOICE"}, {2, "MUSIC"}, {5, "Id 5"}};
  for (const auto& [index, name] : cases)
    EXPECT_EQ(Audio::AudioGroupSettings::GetDefaultNameGroup(index), name);
}

// The gate signals by exception: Done() returns normally while static start-up is on and throws
// SkipAwakeStatic when it is off.
TEST_F(SettingsTest, TheGatePassesWhileStaticStartUpIsOn) {
  EXPECT_NO_THROW(AwakeStatic::Done("SettingsTest"));
  UseSettingsAsset(R"({"static_awake_initialization": false})");
  try {
    AwakeStatic::Done("SettingsTest");
    // FAIL records a fatal failure and returns from the test, so reaching this line cannot be
    // mistaken for the expected exception.
    FAIL() << "the gate let the method through";
  } catch (const AwakeStatic::SkipAwakeStatic& skip) {
    EXPECT_EQ(skip.Message(), "by Kelvo Settings.");
    EXPECT_EQ(skip.StackTrace(), "");
    // The type name and the message together form the log line "SkipAwakeStatic: by Kelvo
    // Settings." that a skipped method leaves at boot.
    EXPECT_EQ(engine::ExceptionTypeName(skip), "SkipAwakeStatic");
  }
}

// Which group a start-up method joins: where it runs, it finds InitScene loaded or not.
TEST_F(SettingsTest, StartUpMethodsRunBeforeOrAfterTheFirstScene) {
  struct Case {
    bool before_all;
    engine::RuntimePlatform platform;
    bool runsBeforeScene;
  };
  // Without before_all a method waits for the first scene on Android but runs ahead of it in the
  // Windows editor. With before_all it runs ahead on Android too.
  const Case cases[] = {
      {false, engine::RuntimePlatform::Android, false},
      {true, engine::RuntimePlatform::Android, true},
      {false, engine::RuntimePlatform::WindowsEditor, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::PlatformName(c.platform) + std::string(c.before_all ? " before_all" : ""));
    StartPlayer({.platform = c.platform});
    engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
    // The optional separates a method that never ran from one that ran and found no scene; a plain
    // bool would confuse the two.
    std::optional<bool> sawScene;
    AwakeStatic::Register(
        "Probe",
        [&] {
          AwakeStatic::Done("Probe");
          sawScene = engine::SceneManager::GetSceneByName("InitScene") != nullptr;
        },
        c.before_all);
    player().Boot();
    ASSERT_TRUE(sawScene.has_value());
    EXPECT_EQ(*sawScene, !c.runsBeforeScene);
  }
}

// One gated method is registered for each group, before and after the first scene, so the gate is
// exercised at both points of the start.
TEST_F(SettingsTest, WithStaticStartUpOffGatedMethodsStopAtTheGateAndTheRestRun) {
  UseSettingsAsset(R"({"static_awake_initialization": false})");
  engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
  int gatedBodies = 0;
  bool ungatedRan = false;
  AwakeStatic::Register(
      "Early",
      [&] {
        // Done() has to be the first statement of a gated method, because whatever stands before
        // it runs even when the gate is closed.
        AwakeStatic::Done("Early");
        ++gatedBodies;
      },
      true);
  AwakeStatic::Register("Late", [&] {
    AwakeStatic::Done("Late");
    ++gatedBodies;
  });
  // It is registered after the two gated methods, so its run shows that their exceptions end only
  // their own bodies and not the start-up.
  AwakeStatic::Register("Ungated", [&] { ungatedRan = true; });
  player().Boot();
  EXPECT_EQ(gatedBodies, 0);
  EXPECT_TRUE(ungatedRan);
  // One entry for each gated method: the exceptions are caught and logged separately.
  EXPECT_EQ(log_.Count("SkipAwakeStatic: by Kelvo Settings."), 2);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Exception, "SkipAwakeStatic: by Kelvo Settings."));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "InitScene");
}

}  // namespace
