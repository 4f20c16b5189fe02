// The sound engine follows the game's pause: no sound moves on while the game is paused, except
// one asked to ignore the pause, and every sound goes on from where it stood when it resumes.
#include <gtest/gtest.h>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "engine/audio/AudioListener.h"
#include "framework/pause/PauseManager.h"
#include "tests/audio/AudioFixture.h"

using namespace Kelvo::Audio;
using Kelvo::PauseManager;

namespace {

using PauseAudioTest = audio_tests::AudioFixture;

TEST_F(PauseAudioTest, NoSoundMovesOnThroughAPause) {
  auto song = AudioControllerBase::PlayMusic("Song");
  auto boom = AudioControllerBase::Play({"Boom"}).Start();
  auto tick = AudioControllerBase::Play({"Tick"}).IgnorePause(true).Loop(true).Start();
  Frames(12);
  const float songAt = song->stream()->GetSource()->time();
  const float boomAt = boom->stream()->GetSource()->time();
  const float tickAt = tick->stream()->GetSource()->time();

  PauseManager::SetPause(true);
  EXPECT_TRUE(engine::AudioListener::pause());
  // Longer than the one-second clip: a sound that ran on would have ended.
  Frames(120);
  EXPECT_EQ(song->stream()->GetSource()->time(), songAt);
  EXPECT_EQ(boom->stream()->GetSource()->time(), boomAt);
  EXPECT_TRUE(boom->IsPlaying());
  EXPECT_NE(tick->stream()->GetSource()->time(), tickAt);

  PauseManager::SetPause(false);
  EXPECT_FALSE(engine::AudioListener::pause());
  Frames(6);
  EXPECT_GT(boom->stream()->GetSource()->time(), boomAt);
  EXPECT_TRUE(boom->IsPlaying());
}

TEST_F(PauseAudioTest, TheFirstSoundDuringAPauseWaitsForTheResume) {
  PauseManager::SetPause(true);
  auto boom = AudioControllerBase::Play({"Boom"}).Start();
  Frames(90);
  EXPECT_TRUE(boom->IsPlaying());
  EXPECT_EQ(boom->stream()->GetSource()->time(), 0);
  PauseManager::SetPause(false);
  Frames(90);
  EXPECT_FALSE(boom->IsPlaying());
}

}  // namespace
