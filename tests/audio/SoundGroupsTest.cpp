// The sound groups: made from the settings rows with their objects, saved volume and mute read
// back after a restart, the effective volume, the pooled streams, the solo rule and stopping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "audio/StreamGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/player/Player.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/audio/AudioFixture.h"

using namespace Kelvo::Audio;
using engine::LogLevel;
using engine::PlayerPrefs;
using Kelvo::StreamGroup;

namespace {

// The group's id is also its place in the list of groups, here 3.
constexpr int kPirate = static_cast<int>(StreamGroup::PIRATE);

// FX is group 0, VOICE 1 and MUSIC 2. The expected volumes rest on the multipliers of the settings
// rows: 0.8 for FX and 0.3 for MUSIC.
class SoundGroupsTest : public audio_tests::AudioFixture {};

TEST_F(SoundGroupsTest, GroupsFollowTheSettingsRowsWithTheirObjectsKeptAcrossScenes) {
  const auto& groups = AudioControllerBase::groups();
  ASSERT_EQ(groups.size(), 4u);
  // The name is more than a label: it is part of the object's name and of the saved keys, such as
  // "mutedVOICE" and "mutedId 3", so a renamed group would no longer find its saved values.
  const std::vector<std::string> names = {"FX", "VOICE", "MUSIC", "Id 3"};
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(groups[i]->name(), names[i]);
    engine::GameObject* go = engine::GameObject::Find("[" + names[i] + "] AudioSources");
    ASSERT_NE(go, nullptr) << names[i];
    EXPECT_EQ(go->scene(), engine::Player::Current().scenes().persistent());
  }
  EXPECT_TRUE(groups[2]->IsMusicLike());
  EXPECT_TRUE(groups[2]->Solo());
  EXPECT_FALSE(groups[0]->Solo());
  EXPECT_FLOAT_EQ(groups[2]->VolumeMultiplierForStreams(), 0.3f);
  EXPECT_EQ(AudioControllerBase::GetGroup(kPirate), groups[3].get());
}

TEST_F(SoundGroupsTest, AGroupOutsideTheRowsIsNullWithTheFailureLogged) {
  EXPECT_EQ(AudioControllerBase::GetGroup(4), nullptr);
  EXPECT_EQ(AudioControllerBase::GetGroup(-1), nullptr);
  // Counted before the Play below, whose unknown group could log the same message again.
  EXPECT_EQ(log_.Count("Audio Groups are not initialized!"), 2);
  EXPECT_EQ(AudioControllerBase::Play({"Boom"}).Group(7).Start(), PlayingSound::Empty());
}

TEST_F(SoundGroupsTest, SavedVolumeAndMuteAreReadBackAfterARestart) {
  AudioControllerBase::GetGroup(0)->SetVolume(0.4f, true);
  AudioControllerBase::GetGroup(1)->Mute(true, true);
  AudioControllerBase::GetGroup(kPirate)->SetVolume(0.7f);  // not saved
  // Read after the changes and before the frame, so the single extra save shows that saving is put
  // off to the next frame and shared by both groups.
  const int saves = PlayerPrefs::saveCount();
  Frames(1);
  EXPECT_EQ(PlayerPrefs::saveCount(), saves + 1);  // one save for both changes
  EXPECT_EQ(PlayerPrefs::GetInt("mutedVOICE"), 1);

  Restart();
  // The groups are fetched again because the restart rebuilds them. The unsaved 0.7 is gone and
  // that group is back at 1.0.
  EXPECT_FLOAT_EQ(AudioControllerBase::GetGroup(0)->Volume(), 0.4f);
  EXPECT_TRUE(AudioControllerBase::GetGroup(1)->IsMuted());
  EXPECT_FALSE(AudioControllerBase::GetGroup(2)->IsMuted());
  EXPECT_FLOAT_EQ(AudioControllerBase::GetGroup(kPirate)->Volume(), 1.0f);
  // One muted group, VOICE, is not enough to make sounds count as disabled.
  EXPECT_TRUE(AudioControllerBase::IsEnabledSounds());
  AudioControllerBase::MuteAllStreams(true);
  EXPECT_FALSE(AudioControllerBase::IsEnabledSounds());
}

TEST_F(SoundGroupsTest, OnlyASavedOneMeansMuted) {
  for (const auto& [saved, muted] :
       std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
    // The value is written straight to the store and read at the restart, so no setter gets a
    // chance to tidy up the 2.
    PlayerPrefs::SetInt("mutedId 3", saved);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(AudioControllerBase::GetGroup(kPirate)->IsMuted(), muted) << saved;
  }
}

TEST_F(SoundGroupsTest, ASourcePlaysAtGroupVolumeTimesMultiplierTimesItsOwnAndFollowsTheGroup) {
  AudioControllerBase::SetSoundsVolume(0.5f);
  AudioControllerBase::SetMusicVolume(0.2f);
  std::vector<float> heard;
  AudioControllerBase::GetGroup(0)->OnGroupVolumeChanged.push_back(
      [&](float v) { heard.push_back(v); });
  auto sound = AudioControllerBase::Play({"Boom"}).Volume(0.5f).Start();
  engine::AudioSource* source = sound->stream()->GetSource();
  // Group volume 0.5 times multiplier 0.8 times the sound's own 0.5 gives 0.2. Raising the group
  // to 1.0 moves the running source to 0.4 with no new start.
  EXPECT_FLOAT_EQ(source->volume, 0.5f * 0.8f * 0.5f);
  AudioControllerBase::GetGroup(0)->SetVolume(1.0f);
  EXPECT_FLOAT_EQ(source->volume, 1.0f * 0.8f * 0.5f);
  // Listeners get the group volume with its multiplier, 1.0 * 0.8, without any one sound's own
  // volume. Volume() on the group leaves the multiplier out, so MUSIC reads 0.2 and not 0.06.
  EXPECT_EQ(heard, std::vector<float>{0.8f});
  EXPECT_FLOAT_EQ(AudioControllerBase::GetGroup(2)->Volume(), 0.2f);

  std::vector<bool> muted;
  auto& group = *AudioControllerBase::GetGroup(0);
  // Joined to the present value and assigned back, which keeps handlers that are already there; a
  // plain assignment would drop them.
  group.OnGroupMuted =
      group.OnGroupMuted + Kelvo::Listener<bool>([&](bool m) { muted.push_back(m); });
  group.Mute(true);
  EXPECT_TRUE(source->mute);
  // A muted group does not refuse a new sound: it starts as usual on a muted source.
  EXPECT_TRUE(AudioControllerBase::Play({"Tick"}).Start()->stream()->GetSource()->mute);
  EXPECT_EQ(muted, std::vector<bool>{true});
}

TEST_F(SoundGroupsTest, PooledStreamsAreReusedAndThePoolGrowsOnlyWhenAllAreBusy) {
  // The debug log has to be on for the stream creation messages counted at the end.
  Restart(/*debug_log=*/true);
  auto first = AudioControllerBase::Play({"Tick"}).Start();
  engine::AudioSource* pooled = first->stream()->GetSource();
  // Tick lasts half a second, which is 30 frames, and its end shows one frame later.
  Frames(31);
  ASSERT_FALSE(first->IsPlaying());
  auto again = AudioControllerBase::Play({"Boom"}).Start();
  EXPECT_EQ(again->stream()->GetSource(), pooled);
  // Boom now holds the pooled source, so this request forces a second one.
  auto second = AudioControllerBase::Play({"Tick"}).Start();
  EXPECT_NE(second->stream()->GetSource(), pooled);
  EXPECT_EQ(SourceCount("FX"), 2u);
  // Long enough for the one-second Boom to end as well. With both sources idle the first is taken
  // again, and the creation count stays at 2.
  Frames(61);
  auto third = AudioControllerBase::Play({"Tick"}).Start();
  EXPECT_EQ(third->stream()->GetSource(), pooled);
  EXPECT_EQ(SourceCount("FX"), 2u);
  EXPECT_EQ(AudioControllerBase::GetGroup(0)->elements().size(), 2u);
  EXPECT_EQ(log_.Count("AudioController: Creating new stream on group FX"), 2);
}

TEST_F(SoundGroupsTest, ACallersSourceIsInTheGroupOnlyWhileItPlays) {
  auto* own = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  int completed = 0;
  // A source passed to Start is used in place of a pooled one: the group lists it as an element
  // while it plays, yet adds no source of its own.
  auto sound =
      AudioControllerBase::Play({"Tick"}).Group(1).OnComplete([&] { ++completed; }).Start(own);
  EXPECT_EQ(sound->stream()->GetSource(), own);
  EXPECT_EQ(AudioControllerBase::GetGroup(1)->elements().size(), 1u);
  EXPECT_EQ(SourceCount("VOICE"), 0u);
  Frames(31);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(AudioControllerBase::GetGroup(1)->elements().empty());
}

TEST_F(SoundGroupsTest, ANewSoundInASoloGroupCutsTheOthersAtOnceAndOtherGroupsPlayTogether) {
  int stopped = 0, completed = 0;
  auto song = AudioControllerBase::PlayMusic("Song");
  song->OnStop([&] { ++stopped; }).OnComplete([&] { ++completed; });
  auto theme = AudioControllerBase::PlayMusic("Theme");
  EXPECT_FALSE(song->IsPlaying());
  EXPECT_TRUE(theme->IsPlaying());
  // No frame has run since Theme started, so the stop listener was called inside that PlayMusic.
  EXPECT_EQ(stopped, 1);
  auto boom = AudioControllerBase::Play({"Boom"}).Start();
  auto tick = AudioControllerBase::Play({"Tick"}).Start();
  EXPECT_TRUE(boom->IsPlaying() && tick->IsPlaying() && theme->IsPlaying());
  // Completion actions can run a frame late, so a few frames pass before checking that the cut
  // Song ran none.
  Frames(3);
  EXPECT_EQ(completed, 0);
}

TEST_F(SoundGroupsTest, StoppingByNameCountsTheStreamsAndWhatListenersAdd) {
  auto& fx = *AudioControllerBase::GetGroup(0);
  // Listeners add to the count by reference, so they can answer for sounds that are not streams of
  // this group.
  fx.OnStopSound.push_back(
      [](const std::string& name, int& count) { count += name == "boom" ? 10 : 0; });
  fx.OnSoundPlayingRequest.push_back(
      [](const std::string& name, int& count) { count += name == "Far"; });
  AudioControllerBase::Play({"Boom"}).Start();
  AudioControllerBase::Play({"Boom"}).Start();
  auto tick = AudioControllerBase::Play({"Tick"}).Start();
  EXPECT_TRUE(fx.IsSoundPlaying("BOOM"));
  // No stream plays "Far"; the listener's 1 alone makes the answer true. It also shows that the
  // name reaches listeners with its capitals kept, while streams are matched without regard to
  // case.
  EXPECT_TRUE(fx.IsSoundPlaying("Far"));
  EXPECT_FALSE(fx.IsSoundPlaying("Song"));
  log_.Clear();
  EXPECT_EQ(AudioControllerBase::StopSound(""), 0);
  EXPECT_TRUE(log_.entries().empty());
  // Two Boom streams stopped plus the listener's 10.
  EXPECT_EQ(AudioControllerBase::StopSound("boom"), 12);
  EXPECT_FALSE(fx.IsSoundPlaying("Boom"));
  EXPECT_TRUE(tick->IsPlaying());
  AudioControllerBase::ReleaseLeaveMusic();
  EXPECT_FALSE(tick->IsPlaying());
}

}  // namespace
