// The game's sound facade on a resource folder of its own: every overload reaches the group it
// names, plays what it names and answers with a handle or the seconds; the group calls act on
// their group alone; a group beyond the settings rows is refused or throws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioStream.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using Audio::PlayingSound;
using engine::LogLevel;

namespace {

// Plays sounds through the static audio facade on a temporary resource folder and checks the
// engine source on which each sound ends up. The constructor writes a list of three short clips;
// Start then opens a run on that folder, adds the fourth group row and initialises localization,
// which finds clips by name. Source and GroupOf lead from a sound handle to its audio source and
// to the name of the object carrying it, which tells the group. Tests step the player to let
// sounds start, loop and end.
class AudioControllerTest : public testing_support::PlayerTest {
 protected:
  AudioControllerTest() {
    const auto folder = assets_.path() / "Resources/Sounds/NonLanguage";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Start opens a run on it. The lengths given here are the ones that the timing checks below
    // count with.
    std::ofstream(folder / "clips.json") << R"({"clips":[{"name":"Ding","length":0.3},)"
                                            R"({"name":"Bell","length":0.4},)"
                                            R"({"name":"Voice","length":1.0}]})";
    Start();
  }

  // A run on the test's clips; `pirate_row` adds the fourth settings row the game needs.
  void Start(bool pirate_row = true) {
    StartPlayer({.assetsDir = assets_.path().string()});
    // The settings come with three rows, so this one gets index 3, the row of PIRATE, with a
    // volume multiplier of 1. Without it that group does not exist, as the last test shows.
    if (pirate_row) KelvoSettings::settings().audio_groups.push_back({false, false, 1.0f});
    LocalizationManager::Initialize(std::make_shared<Localization::LocalizationResources>(),
                                    Languages::Language::English);
  }

  static engine::AudioSource* Source(const std::shared_ptr<PlayingSound>& sound) {
    // Null for a missing sound and for one that has ended, so a stream is asked for its source
    // only while the sound plays.
    return sound && sound->IsPlaying() ? sound->stream()->GetSource() : nullptr;
  }
  static std::string GroupOf(const std::shared_ptr<PlayingSound>& sound) {
    engine::AudioSource* source = Source(sound);
    return source ? source->gameObject()->name() : "none";
  }

  // A member, so it exists before the constructor's body writes into it and lasts through every
  // restart within a test.
  testing_support::TempFolder assets_;
};

// The three arrays share one index and must keep the same order: index 2 is MUSIC, its object's
// name and its multiplier of 0.3.
constexpr StreamGroup kGroups[] = {StreamGroup::FX, StreamGroup::VOICE, StreamGroup::MUSIC,
                                   StreamGroup::PIRATE};
// The first three groups go by name, while the fourth goes by its row index.
const char* const kGroupObjects[] = {"[FX] AudioSources", "[VOICE] AudioSources",
                                     "[MUSIC] AudioSources", "[Id 3] AudioSources"};
// The settings' volume multipliers of the four rows.
constexpr float kMultipliers[] = {0.8f, 1.0f, 0.3f, 1.0f};

TEST_F(AudioControllerTest, ANamePlaysOnTheGroupItNamesAndStopsThere) {
  for (int g = 0; g < 4; ++g) {
    SCOPED_TRACE(kGroupObjects[g]);
    const auto sound = AudioController::PlaySound("Ding", kGroups[g], 0.5f, true);
    ASSERT_TRUE(sound->IsPlaying());
    EXPECT_EQ(GroupOf(sound), kGroupObjects[g]);
    EXPECT_EQ(Source(sound)->clip->name(), "Ding");
    EXPECT_TRUE(Source(sound)->loop);
    // The requested 0.5 times the row's multiplier: 0.4 on FX, 0.5 on VOICE, 0.15 on MUSIC and 0.5
    // on PIRATE.
    EXPECT_FLOAT_EQ(Source(sound)->volume, 0.5f * kMultipliers[g]);
    // Asked in lower case here and stopped in upper case below: a clip is found whatever the case
    // of its name. Each round stops its own sound, so no other group may answer yes.
    for (int other = 0; other < 4; ++other)
      EXPECT_EQ(AudioController::IsSoundPlaying("ding", kGroups[other]), other == g) << other;

    player().RunFor(1.0f);  // loops on past its end
    EXPECT_TRUE(sound->IsPlaying());
    // The answer is the number of sounds stopped.
    EXPECT_EQ(AudioController::StopSound("DING", kGroups[g]), 1);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(AudioController::IsSoundPlaying("Ding", kGroups[g]));
  }
}

TEST_F(AudioControllerTest, EveryHandleOverloadPlaysWhatItNamesOnItsGroup) {
  const engine::ClipHandle ding = LocalizationManager::GetSound("Ding");
  const engine::ClipHandle bell = LocalizationManager::GetSound("Bell");
  struct Case {
    const char* name;
    std::function<std::shared_ptr<PlayingSound>()> play;
    // Whether the handle stands for a list of clips played in turn; a single name or clip does
    // not.
    bool sequence;
  };
  const Case cases[] = {
      {"one name", [] { return AudioController::PlaySound("Bell", StreamGroup::VOICE); }, false},
      {"one clip", [&] { return AudioController::PlaySound(bell, StreamGroup::VOICE); }, false},
      {"clips with pauses",
       [&] { return AudioController::PlaySound({ding, bell}, StreamGroup::VOICE, {0, 0.1f}); },
       true},
      {"names",
       [] {
         return AudioController::PlaySound(std::vector<std::string>{"Ding", "Bell"},
                                           StreamGroup::VOICE);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sound = c.play();
    ASSERT_TRUE(sound->IsPlaying());
    EXPECT_EQ(GroupOf(sound), "[VOICE] AudioSources");
    EXPECT_EQ(sound->IsSequence(), c.sequence);
    // For the two lists this holds while Ding is still the clip in turn, so a sequence counts as
    // playing each clip it contains.
    EXPECT_TRUE(AudioController::IsSoundPlaying("Bell", StreamGroup::VOICE));
    EXPECT_FALSE(AudioController::IsSoundPlaying("Bell", StreamGroup::FX));
    // The sound must end before the next round, or its Bell would answer for the next case. The
    // longest takes about 0.3 + 0.1 + 0.4 = 0.8 s, well within the 2 s allowed.
    EXPECT_TRUE(player().RunUntil([&] { return !sound->IsPlaying(); }, 2.0f));
  }
}

TEST_F(AudioControllerTest, AnIntervalComesBeforeEveryNameOfAList) {
  // 0.5 s silence, Ding 0.3 s, 0.5 s silence, Bell 0.4 s: over after about 1.7 s.
  const auto sound = AudioController::PlaySound(std::vector<std::string>{"Ding", "Bell"},
                                                StreamGroup::FX, 0.5f);
  ASSERT_TRUE(sound->IsPlaying());
  // One source serves the whole list, so it is fetched once. During a pause the sound still counts
  // as playing while this source is silent.
  engine::AudioSource* source = Source(sound);
  struct Mark {
    float at;
    const char* playing;  // null: silence
  };
  float now = 0;
  // Each mark lies well inside its stretch, so a frame more or less does not matter: silence until
  // 0.5 s, Ding until 0.8, silence until 1.3, Bell until 1.7.
  for (const Mark& m : {Mark{0.4f, nullptr}, Mark{0.65f, "Ding"}, Mark{1.05f, nullptr},
                        Mark{1.45f, "Bell"}}) {
    SCOPED_TRACE(m.at);
    // RunFor takes a duration, not a moment, so only the difference is run: 0.4, then 0.25, 0.4
    // and 0.4 s.
    player().RunFor(m.at - now);
    now = m.at;
    ASSERT_TRUE(sound->IsPlaying());
    EXPECT_EQ(source->isPlaying(), m.playing != nullptr);
    if (m.playing) {
      EXPECT_EQ(source->clip->name(), m.playing);
    }
  }
  // 0.15 s past the expected end, which leaves room for the frames lost between clips.
  player().RunFor(1.85f - now);
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(AudioControllerTest, ACallersSourceOverloadAnswersWithSecondsAndCompletes) {
  // A source of the test's own, outside the groups' pools; the group passed with it still has to
  // be one of the settings rows.
  auto* speaker = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  const engine::ClipHandle voice = LocalizationManager::GetSound("Voice");
  const engine::ClipHandle ding = LocalizationManager::GetSound("Ding");
  struct Case {
    const char* name;
    std::function<float(Listener<>)> play;
    float seconds;
    bool plays;
  };
  // Voice lasts 1.0 s, so at pitch 2 the answer is 0.5 s. A name that is not there answers 0.1 s
  // and still completes, so a caller waiting for the callback is not left hanging.
  const Case cases[] = {
      {"one name at pitch 2",
       [&](Listener<> done) {
         return AudioController::PlaySound("Voice", speaker, StreamGroup::VOICE, 1, false, 2,
                                           done);
       },
       0.5f, true},
      {"one clip at pitch 2",
       [&](Listener<> done) {
         return AudioController::PlaySound(voice, speaker, StreamGroup::VOICE, 1, false, 2, done);
       },
       0.5f, true},
      // A sequence answers its whole length: 0.1 + 0.2 pause + 0.3 + one frame.
      {"clips with a pause",
       [&](Listener<> done) {
         return AudioController::PlaySound({ding}, speaker, StreamGroup::VOICE, {0.2f}, 1, false,
                                           1, done);
       },
       0.6f, true},
      {"a name that is not there",
       [&](Listener<> done) {
         return AudioController::PlaySound("Missing", speaker, StreamGroup::VOICE, 1, false, 1,
                                           done);
       },
       0.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int completed = 0;
    // The tolerance leaves room for the one frame that a sequence adds to its 0.6 s, about 0.017 s
    // at 60 frames a second.
    EXPECT_NEAR(c.play([&] { ++completed; }), c.seconds, 0.02f);
    // The start is waited for and not read at once, since a pause may come first. For the missing
    // name the wait has to run out.
    EXPECT_EQ(player().RunUntil([&] { return speaker->isPlaying(); }, 0.3f), c.plays);
    // The missing name may already have completed during the wait above, which this check allows;
    // a second callback by then would make it fail.
    EXPECT_TRUE(player().RunUntil([&] { return completed == 1; }, 2.0f));
    EXPECT_FALSE(speaker->isPlaying());
    // The pooled sources were never used.
    EXPECT_TRUE(AudioController::GetGroup(StreamGroup::VOICE)->elements().empty());
  }
}

TEST_F(AudioControllerTest, VoicesMayRepeatMusicDoesNot) {
  const auto first = AudioController::PlaySound("Voice", StreamGroup::VOICE);
  const auto second = AudioController::PlaySound("Voice", StreamGroup::VOICE);
  EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
  // Handles are compared by what they point at, so two plays of one clip must differ, while the
  // two music handles below must be equal.
  EXPECT_NE(*first, *second);

  const auto music = AudioController::PlayMusic("Voice");
  const auto again = AudioController::PlayMusic("Voice", 0.5f);
  EXPECT_EQ(*music, *again);
  // The second request starts nothing new but does set the volume of the music already playing:
  // 0.5 times the multiplier 0.3 gives 0.15.
  EXPECT_FLOAT_EQ(Source(music)->volume, 0.5f * 0.3f);
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::MUSIC)->elements().size(), 1u);
  EXPECT_TRUE(AudioController::GetGroupSoloMode(StreamGroup::MUSIC));
  EXPECT_FALSE(AudioController::GetGroupSoloMode(StreamGroup::VOICE));
}

TEST_F(AudioControllerTest, GroupCallsActOnTheirGroupAlone) {
  using AC = AudioController;
  struct Case {
    const char* name;
    std::function<void()> call;
    // These three arrays follow the order of kGroups. An empty list in a case below sets all four
    // entries to false.
    float volumes[4];
    bool muted[4];
    bool playing[4];
  };
  // In the volume calls that take a flag, true reaches MUSIC alone and false reaches the three
  // others, PIRATE included.
  const Case cases[] = {
      {"volume, then group", [] { AC::SetStreamsVolume(0.4f, StreamGroup::VOICE); },
       {1, 0.4f, 1, 1}, {}, {true, true, true, true}},
      {"group, then volume", [] { AC::SetStreamsVolume(StreamGroup::PIRATE, 0.3f); },
       {1, 1, 1, 0.3f}, {}, {true, true, true, true}},
      {"music-like groups", [] { AC::SetStreamsVolume(0.2f, true); }, {1, 1, 0.2f, 1}, {},
       {true, true, true, true}},
      {"the other groups", [] { AC::SetStreamsVolume(0.6f, false); }, {0.6f, 0.6f, 1, 0.6f}, {},
       {true, true, true, true}},
      {"mute one group", [] { AC::MuteStreams(StreamGroup::FX, true); }, {1, 1, 1, 1},
       {true, false, false, false}, {true, true, true, true}},
      {"music off", [] { AC::EnableMusic(false); }, {1, 1, 1, 1}, {false, false, true, false},
       {true, true, true, true}},
      {"release one group", [] { AC::Release(StreamGroup::VOICE); }, {1, 1, 1, 1}, {},
       {true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case, so that the volumes and mutes of the case before are gone.
    Start();
    std::vector<std::shared_ptr<PlayingSound>> sounds;
    // One sound in every group, so that a call reaching too far shows up on a neighbour.
    for (StreamGroup group : kGroups) sounds.push_back(AC::PlaySound("Voice", group));
    // No frame is stepped after the call. The restart test below needs a step to get the music
    // switch saved, and the case after "music off" expects the music to be on again.
    c.call();
    for (int g = 0; g < 4; ++g) {
      SCOPED_TRACE(kGroupObjects[g]);
      // The group's volume is the plain value that was set. The multiplier enters only at the
      // source: 0.2 on MUSIC stays 0.2 here and becomes 0.06 on the source below.
      EXPECT_FLOAT_EQ(AC::GetStreamVolume(kGroups[g]), c.volumes[g]);
      EXPECT_FLOAT_EQ(AC::GetGroupVolume(kGroups[g]), c.volumes[g]);
      EXPECT_EQ(AC::GetGroup(kGroups[g])->IsMuted(), c.muted[g]);
      EXPECT_EQ(sounds[g]->IsPlaying(), c.playing[g]);
      // A released sound has no source any more, so the two checks below would read through a null
      // pointer.
      if (!c.playing[g]) continue;
      EXPECT_FLOAT_EQ(Source(sounds[g])->volume, c.volumes[g] * kMultipliers[g]);
      EXPECT_EQ(Source(sounds[g])->mute, c.muted[g]);
    }
    // The name and the row index lead to the same group object; FX is row 0.
    EXPECT_EQ(AC::GetGroup(StreamGroup::FX), AC::GetGroup(0));
  }
}

TEST_F(AudioControllerTest, OnlyTheMusicSwitchIsKeptAcrossARestart) {
  // Off comes first, so the second round also shows that switching on overwrites the stored off
  // state.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "switched on" : "switched off");
    AudioController::EnableMusic(on);
    AudioController::MuteStreams(StreamGroup::FX, true);
    AudioController::SetStreamsVolume(0.5f, StreamGroup::VOICE);
    player().Step();  // the queued save
    Start();
    EXPECT_EQ(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted(), !on);
    // The mute of FX and the volume of VOICE belong to the run alone and are back at their
    // defaults.
    EXPECT_FALSE(AudioController::GetGroup(StreamGroup::FX)->IsMuted());
    EXPECT_FLOAT_EQ(AudioController::GetStreamVolume(StreamGroup::VOICE), 1);
  }
}

TEST_F(AudioControllerTest, AGroupBeyondTheSettingsRowsIsRefusedOrThrows) {
  // Three rows only, so index 3, which is PIRATE, lies one past the end.
  Start(false);
  // A play call does not throw: it logs and answers with the empty sound, which can be compared
  // with but never plays.
  EXPECT_EQ(AudioController::PlaySound("Ding", StreamGroup::PIRATE), PlayingSound::Empty());
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Audio Groups are not initialized!"));
  auto* speaker = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  // The same 0.1 s as for a name that is not there, and the speaker stays silent.
  EXPECT_FLOAT_EQ(AudioController::PlaySound("Ding", speaker, StreamGroup::PIRATE), 0.1f);
  EXPECT_FALSE(speaker->isPlaying());
  // Calls that ask about or stop a group do throw, so a caller must have the row in place before
  // using them.
  EXPECT_THROW(AudioController::GetGroup(StreamGroup::PIRATE), std::out_of_range);
  EXPECT_THROW(AudioController::StopSound("Ding", StreamGroup::PIRATE), std::out_of_range);
  EXPECT_THROW(AudioController::IsSoundPlaying("Ding", StreamGroup::PIRATE), std::out_of_range);
}

}  // namespace
