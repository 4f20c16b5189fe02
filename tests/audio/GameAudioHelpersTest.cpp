// The small helpers around the game's sound facade: a group's settings switch, requests set up
// through the StreamGroup setters, clips by name in the current language, and the settings
// facade whose every change is kept across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioHandlerExtensions.h"
#include "audio/AudioStream.h"
#include "audio/Common.h"
#include "audio/GameSettings.h"
#include "audio/LanguageAudio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using Audio::AudioHandler;
using Audio::PlayingSound;
using engine::LogLevel;
using Languages::Language;

namespace {

// The order matters: tests use the position in this list as an index into their expected values
// and group names, with PIRATE at 3.
constexpr StreamGroup kGroups[] = {StreamGroup::FX, StreamGroup::VOICE, StreamGroup::MUSIC,
                                   StreamGroup::PIRATE};

class GameAudioHelpersTest : public testing_support::PlayerTest {
 protected:
  // The two "hello" clips differ in length, 0.5 s and 0.8 s, so a test can tell from the length
  // alone which folder a clip came from. Their names differ in case as well, which the lookup has
  // to ignore.
  GameAudioHelpersTest() {
    WriteClips("NonLanguage", R"({"name":"Ding","length":0.3},{"name":"Hello","length":0.5})");
    WriteClips("MultiLanguage/Russian", R"({"name":"hello","length":0.8})");
    Start();
  }

  // Takes the inside of the JSON list, without its brackets, and replaces any clip list already in
  // that folder.
  void WriteClips(const std::string& folder, const std::string& clips) {
    const auto path = assets_.path() / "Resources/Sounds" / folder;
    std::filesystem::create_directories(path);
    std::ofstream(path / "clips.json") << R"({"clips":[)" << clips << "]}";
  }

  // A run on the test's clips in `lang`, with a fourth, music-like settings row for PIRATE
  // unless `pirate_row` is off.
  void Start(bool pirate_row = true, Language lang = Language::English) {
    StartPlayer({.assetsDir = assets_.path().string()});
    // The settings start afresh with each Player, so the row pushed below is added once per run
    // and doesn't pile up over several Starts.
    auto& settings = KelvoSettings::settings();
    settings.available_languages = {Language::English, Language::Russian};
    if (pirate_row) settings.audio_groups.push_back({true, false, 1.0f});
    LocalizationManager::Initialize(std::make_shared<Localization::LocalizationResources>(), lang);
  }

  // Gives null for a missing or ended sound, so a caller should make sure that the sound is
  // playing before it uses the source.
  static engine::AudioSource* Source(const std::shared_ptr<PlayingSound>& sound) {
    return sound && sound->IsPlaying() ? sound->stream()->GetSource() : nullptr;
  }

  testing_support::TempFolder assets_;
};

// Muting FX makes VOICE read as muted too, although VOICE itself is not, while muting VOICE or
// PIRATE alone shows up nowhere. The music-like PIRATE follows MUSIC in the same way.
TEST_F(GameAudioHelpersTest, AGroupsSettingsSwitchIsTheMusicOneWhenItIsMusicLikeAndFxsOtherwise) {
  const struct {
    StreamGroup muted;
    bool settings_muted[4];  // FX, VOICE, MUSIC, PIRATE (music-like)
  } cases[] = {
      {StreamGroup::FX, {true, true, false, false}},
      {StreamGroup::VOICE, {false, false, false, false}},
      {StreamGroup::MUSIC, {false, false, true, true}},
      {StreamGroup::PIRATE, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.muted));
    // Sets all four groups each time, so no mute is left over from the case before.
    for (StreamGroup group : kGroups) AudioController::MuteStreams(group, group == c.muted);
    for (int g = 0; g < 4; ++g)
      EXPECT_EQ(Audio::Common::IsGroupSettingsMuted(kGroups[g]), c.settings_muted[g]) << g;
  }
}

TEST_F(GameAudioHelpersTest, RequestsSetUpThroughTheGroupSettersPlayAsSet) {
  using X = AudioHandlerExtensions;
  const auto mixer = engine::AudioMixer::FindGroup("Voices");
  AudioHandler voice = AudioController::Play(std::vector<std::string>{"Ding"});
  // The setters' results are dropped here, yet the settings must reach the later Start: the
  // setters change the request they are given and return it only for chaining.
  X::SetVolume(X::SetGroup(voice, StreamGroup::VOICE), 0.5f);
  X::SetIgnorePause(X::SetPitch(voice, 2), true);
  X::SetMixerGroup(voice, mixer);
  // Paused before the start, so the sound can play only if its request carries the ignore-pause
  // setting.
  AudioController::Pause(true);
  const auto sound = voice.Start();
  ASSERT_TRUE(sound->IsPlaying());
  engine::AudioSource* source = Source(sound);
  EXPECT_EQ(source->gameObject()->name(), "[VOICE] AudioSources");
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  EXPECT_EQ(source->outputAudioMixerGroup, mixer);
  // 0.3 s at double speed, through the listener pause.
  EXPECT_TRUE(player().RunUntil([&] { return !sound->IsPlaying(); }, 0.2f));

  AudioHandler pirate = AudioController::Play(std::vector<std::string>{"Ding"});
  // One pass is 0.2 s of pause and 0.3 s of clip, 0.5 s in all. After 0.1 s the source is still
  // silent, after 0.3 s it is inside the clip, and after 2.3 s it is in the fifth pass.
  X::SetIntervals(X::SetLoop(X::Group(pirate, StreamGroup::PIRATE), true), {0.2f});
  // This request doesn't ignore the pause, so the listener has to run again before it starts.
  AudioController::Pause(false);
  const auto loop = pirate.Start();
  ASSERT_TRUE(loop->IsSequence());
  // The sound already counts as playing and has its source during the opening pause, although the
  // source itself is silent until the clip begins.
  source = Source(loop);
  EXPECT_EQ(source->gameObject()->name(), "[Id 3] AudioSources");
  player().RunFor(0.1f);
  EXPECT_FALSE(source->isPlaying()) << "the pause before the clip";
  player().RunFor(0.2f);
  EXPECT_TRUE(source->isPlaying());
  player().RunFor(2);
  EXPECT_TRUE(loop->IsPlaying()) << "passes without end";
}

TEST_F(GameAudioHelpersTest, AGroupBeyondTheSettingsRowsHasNoContainer) {
  EXPECT_EQ(AudioHandlerExtensions::Container(StreamGroup::PIRATE),
            AudioController::GetGroup(StreamGroup::PIRATE));
  // Replaces the constructor's run, which had the fourth row, with one that lacks it. The lookup
  // then logs an exception and returns null instead of throwing into the test.
  Start(false);
  EXPECT_EQ(AudioHandlerExtensions::Container(StreamGroup::PIRATE), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Audio Groups are not initialized!"));
}

TEST_F(GameAudioHelpersTest, ClipsByNameAreTheCurrentLanguagesFirst) {
  const struct {
    Language lang;
    const char* name;
    float length;  // 0: no clip
  } cases[] = {
      {Language::English, "HELLO", 0.5f},
      {Language::Russian, "HELLO", 0.8f},
      {Language::Russian, "ding", 0.3f},
      {Language::Russian, "Bye", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(true, c.lang);
    // The expected length is the same with and without the flag. A Russian player gets the 0.8 s
    // "hello" either way, and "ding" falls back to the folder without a language.
    for (bool multilanguage : {true, false}) {
      const engine::ClipHandle clip = Audio::LanguageAudio::GetSoundByName(c.name, multilanguage);
      EXPECT_FLOAT_EQ(clip ? clip->length() : 0, c.length);
    }
  }
}

// Each case makes one change in a first run and reads all the settings in a second, so a change
// that spills over into another setting is caught too.
TEST_F(GameAudioHelpersTest, EverySettingIsKeptAcrossARestartAndRaisesNoEvent) {
  const char* const kGroupNames[] = {"FX", "VOICE", "MUSIC", "Id 3"};
  struct Case {
    const char* name;
    std::function<void()> change;
    bool sounds;
    // 0 and -1 are different results: after sounds off and music on again the keys exist and hold
    // 0, while a volume or vibration change must leave them unwritten.
    int muted_pref;  // of every group; -1 never written
    bool vibro;
    float music_volume, sounds_volume;
  };
  const Case cases[] = {
      {"sounds off", [] { GameSettings::EnableSounds(false); }, false, 1, true, 1, 1},
      {"music off mutes every group too", [] { GameSettings::EnableMusic(false); }, false, 1, true,
       1, 1},
      {"sounds off and music on again",
       [] {
         GameSettings::EnableSounds(false);
         GameSettings::EnableMusic(true);
       },
       true, 0, true, 1, 1},
      {"vibration off", [] { GameSettings::EnableVibro(false); }, true, -1, false, 1, 1},
      {"music volume", [] { GameSettings::SetMusicVol(0.4f); }, true, -1, true, 0.4f, 1},
      {"sounds volume", [] { GameSettings::SetSoundsVol(0.7f); }, true, -1, true, 1, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // Done after Start, so that neither the case before nor this Start leaves a key behind. A
    // muted key found later was then written by this case's change.
    engine::PlayerPrefs::DeleteAll();
    int raised = 0;
    GameSettings::OnMusicVolumeChanged += [&](float) { ++raised; };
    GameSettings::OnSoundsVolumeChanged += [&](float) { ++raised; };
    GameSettings::OnSoundsEnabled += [&](bool) { ++raised; };
    GameSettings::OnVibroEnabled += [&](bool) { ++raised; };
    GameSettings::OnMusicEnabled += [&](bool) { ++raised; };
    c.change();
    // Checked before any frame runs, so it covers events raised directly by the setter.
    EXPECT_EQ(raised, 0);
    player().Step();  // the queued save

    // The values below are read in a new run, so they come from the saved preferences and not from
    // what the setter left in memory.
    Start();
    EXPECT_EQ(GameSettings::IsSoundsEnabled(), c.sounds);
    EXPECT_EQ(GameSettings::IsMusicEnabled(), c.sounds);
    for (int g = 0; g < 4; ++g) {
      EXPECT_EQ(AudioController::GetGroup(kGroups[g])->IsMuted(), !c.sounds) << g;
      EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("muted") + kGroupNames[g], -1),
                c.muted_pref)
          << g;
    }
    EXPECT_EQ(GameSettings::IsVibroEnabled(), c.vibro);
    EXPECT_FLOAT_EQ(GameSettings::GetMusicVol(), c.music_volume);
    EXPECT_FLOAT_EQ(GameSettings::GetSoundsVol(), c.sounds_volume);
    // VOICE keeps its full volume in every case, even when the sounds volume is set to 0.7.
    EXPECT_FLOAT_EQ(AudioController::GetStreamVolume(StreamGroup::VOICE), 1);
  }
}

TEST_F(GameAudioHelpersTest, TheLanguageIsTheLocalizationsAndIsNotSetHere) {
  Start(true, Language::Russian);
  EXPECT_EQ(GameSettings::GetCurrentLang(), Language::Russian);
  // The call is accepted but changes nothing: the language stays the one the localization was
  // started with.
  GameSettings::SetCurrentLang(Language::English);
  EXPECT_EQ(GameSettings::GetCurrentLang(), Language::Russian);
}

}  // namespace
