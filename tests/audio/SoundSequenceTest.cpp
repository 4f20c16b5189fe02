// Sequences and fades timed in frames of 1/60 s: pauses before the clips, a trailing pause,
// passes, skipped clips, and fades that stop a stream over the given time or the clip's rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioHandler.h"
#include "audio/AudioStream.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "tests/audio/AudioFixture.h"

using namespace Kelvo::Audio;
using audio_tests::Trace;

namespace {

class SoundSequenceTest : public audio_tests::AudioFixture {};

// A clip plays the frames of its length (Boom 60, Tick 30); its end shows one frame later.
TEST_F(SoundSequenceTest, SequencesPlayEachClipAfterItsPauseAndCompleteAfterTheTrailingPause) {
  struct Case {
    std::vector<std::string> names;
    int repeats;
    Trace expected;
  };
  const std::vector<Case> cases = {
      // Pauses [0, 0.75, 1]: one frame, Boom, 45 frames, Tick, 60 frames, done.
      {{"Boom", "||0.5", "||0.25", "Tick", "||1"},
       1,
       {{1, "Boom"}, {60, "-"}, {106, "Tick"}, {135, "-"}, {196, "done"}}},
      // Pauses [2]: the missing name's pause goes to Tick.
      {{"Missing", "||2", "Tick"}, 1, {{120, "Tick"}, {149, "-"}, {150, "done"}}},
      // Two passes of pause 0.25, Tick; a frame between the passes.
      {{"||0.25", "Tick"}, 2, {{15, "Tick"}, {44, "-"}, {61, "Tick"}, {90, "-"}, {91, "done"}}},
      // Zero pauses: a frame before each Tick.
      {{"Tick", "Tick"}, 1, {{1, "Tick"}, {30, "-"}, {32, "Tick"}, {61, "-"}, {62, "done"}}},
  };
  for (const Case& c : cases) {
    AudioHandler request = AudioControllerBase::Play(c.names);
    request.repeats = c.repeats;
    auto sound = request.OnComplete([this] { Mark("done"); }).Start();
    ASSERT_TRUE(sound->IsSequence()) << c.names.front();
    EXPECT_EQ(Record(sound->stream()->GetSource(), 260), c.expected) << c.names.front();
  }
}

TEST_F(SoundSequenceTest, ALoopingSequenceRepeatsUntilStoppedOrTurnedOff) {
  auto sound =
      AudioControllerBase::Play(std::vector<std::string>{"Tick", "||0.5"}).Loop(true).Start();
  ASSERT_TRUE(sound->IsSequence());
  // Each pass: a frame, Tick, its end a frame later, 0.5 s, a frame between passes.
  std::vector<long> starts;
  for (const auto& [frame, what] : Record(sound->stream()->GetSource(), 250))
    if (what == "Tick") starts.push_back(frame);
  EXPECT_EQ(starts, (std::vector<long>{1, 63, 125, 187, 249}));
  EXPECT_TRUE(sound->IsPlaying());
  sound->Loop(false);  // ends after the current pass
  int completed = 0;
  sound->OnComplete([&] { ++completed; });
  Frames(100);
  EXPECT_EQ(completed, 1);
}

TEST_F(SoundSequenceTest, ASequenceLastsItsComputedLengthAsTheHandleTellsIt) {
  auto sound =
      AudioControllerBase::Play(std::vector<std::string>{"||0.5", "Boom", "||0.25", "Tick"})
          .Start();
  const float frame = engine::Time::deltaTime();
  EXPECT_FLOAT_EQ(sound->TimeLeft(), 0.1f + 0.5f + 1.0f + frame + 0.25f + 0.5f + frame);
  auto single = AudioControllerBase::Play({"Boom"}).Pitch(2).Start();
  EXPECT_FLOAT_EQ(single->TimeLeft(), 0.5f);
}

TEST_F(SoundSequenceTest, AFadeStopsOverTheGivenTimeOrTheClipsRest) {
  struct Case {
    const char* what;
    bool loop;
    float volume_after_6;  // of 1 at the start
    int stopped_after;
  };
  // A clip with 0.2 s left fades over 0.2 s; a looping one over the whole 0.5 s.
  const std::vector<Case> cases = {{"0.2 s left", false, 5.0f / 12, 12},
                                   {"looping", true, 23.0f / 30, 30}};
  for (const Case& c : cases) {
    AudioControllerBase::GetGroup(1)->SetVolume(1.0f);
    auto sound = AudioControllerBase::Play({"Boom"}).Group(1).Loop(c.loop).Start();
    int stopped = 0, completed = 0;
    sound->OnStop([&] { ++stopped; }).OnComplete([&] { ++completed; });
    Frames(48);
    sound->stream()->Stop(0.5f);
    engine::AudioSource* source = sound->stream()->GetSource();
    Frames(6);
    EXPECT_NEAR(source->volume, c.volume_after_6, 1e-4) << c.what;
    int frames = 6;
    while (sound->IsPlaying() && frames < 100) {
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames, c.stopped_after, 1) << c.what;
    EXPECT_EQ(stopped, 1) << c.what;
    // A fade over the clip's rest ends with the clip, so only the looping one is surely cut.
    if (c.loop) {
      EXPECT_EQ(completed, 0) << c.what;
    }
    Frames(20);
  }
}

TEST_F(SoundSequenceTest, DuringAPauseOnlyAFadeThatIgnoresTheListenerPauseMoves) {
  for (const bool ignore : {true, false}) {
    auto sound = AudioControllerBase::Play({"Boom"}).Loop(true).IgnorePause(ignore).Start();
    engine::Time::set_timeScale(0);
    AudioControllerBase::Pause(true);
    sound->stream()->Stop(0.5f);
    Frames(40);
    EXPECT_EQ(sound->IsPlaying(), !ignore) << ignore;
    AudioControllerBase::Pause(false);
    engine::Time::set_timeScale(1);
    Frames(40);
    EXPECT_FALSE(sound->IsPlaying()) << ignore;
  }
}

TEST_F(SoundSequenceTest, AFadeNeverReachesTheNextSoundOfItsStream) {
  auto& fx = *AudioControllerBase::GetGroup(0);
  auto first = AudioControllerBase::Play({"Boom"}).Loop(true).Start();
  engine::AudioSource* pooled = first->stream()->GetSource();
  first->stream()->Stop(0.5f);
  Frames(5);
  first->stream()->Stop(0.5f);  // the first fade gives way to the second
  first->Stop();
  fx.StopSounds(0.5f);  // nothing plays: no fade is left on the free stream
  auto next = AudioControllerBase::Play({"Boom"}).Loop(true).Start();
  ASSERT_EQ(next->stream()->GetSource(), pooled);
  Frames(60);
  EXPECT_TRUE(next->IsPlaying());
  EXPECT_FLOAT_EQ(next->stream()->GetSource()->volume, 0.8f);
}

}  // namespace
