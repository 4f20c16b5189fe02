// Sound requests and their handles: name lists with pauses, the setters before and after the
// start, the duplicate rule, the shared empty handle, completion actions and stop listeners,
// and handles waited on from timed steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioHandler.h"
#include "audio/AudioStream.h"
#include "engine/core/Time.h"
#include "framework/services/CoroutineHandler.h"
#include "tests/audio/AudioFixture.h"

using namespace Kelvo::Audio;
using engine::LogLevel;

namespace {

// Many checks count frames: Tick lasts 30 and Boom 60, and an end shows one frame after the last
// one played, at 31 and 61.
class SoundRequestTest : public audio_tests::AudioFixture {
 protected:
  static std::vector<std::string> ClipNames(const AudioHandler& request) {
    std::vector<std::string> names;
    for (const auto& clip : request.audio_clips) names.push_back(clip->name());
    return names;
  }
};

TEST_F(SoundRequestTest, NameListsGiveClipsAndThePausesBeforeThem) {
  // A pause at index i comes before clip i, and one left over at the end follows the last clip.
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> clips;
    std::vector<float> pauses;
    bool no_sound_log;
  };
  // In the first case the two pauses side by side add up to 0.75 and the trailing 1 is kept. A
  // missing clip is dropped but the pause after it stays, a pause that is not a number counts as
  // 0, and a lone name gets no pauses at all. The queue error needs more than one name, so a
  // single missing clip does not log it.
  const std::vector<Case> cases = {
      {{"Boom", "||0.5", "||0.25", "Tick", "||1"}, {"Boom", "Tick"}, {0, 0.75f, 1}, false},
      {{"Missing", "||2", "Tick"}, {"Tick"}, {2}, false},
      {{"||0.5", "boom", "||x", "Tick"}, {"Boom", "Tick"}, {0.5f, 0}, false},
      {{"Boom", "Tick"}, {"Boom", "Tick"}, {0, 0}, false},
      {{"BOOM"}, {"Boom"}, {}, false},
      {{"||1"}, {}, {}, false},
      {{"Missing"}, {}, {}, false},
      {{"Missing", "Nope"}, {}, {}, true},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that a message from an earlier one can't count for this one.
    log_.Clear();
    const AudioHandler request = AudioControllerBase::Play(c.names);
    EXPECT_EQ(ClipNames(request), c.clips) << c.names.front();
    EXPECT_EQ(request.intervals, c.pauses) << c.names.front();
    EXPECT_EQ(log_.Contains(LogLevel::Error,
                            "AudioController: No sound was found for a queue! "
                            "Sound Names: Missing, Nope"),
              c.no_sound_log);
  }
  // Collecting the draws in a set shows that each holds just one clip and that both turn up. With
  // an even draw, 20 tries miss one of them about once in 524,288 runs.
  std::set<std::vector<std::string>> drawn;
  for (int i = 0; i < 20; ++i)
    drawn.insert(ClipNames(AudioControllerBase::PlayRandom({"Boom", "Tick"})));
  EXPECT_EQ(drawn, (std::set<std::vector<std::string>>{{"Boom"}, {"Tick"}}));

  EXPECT_TRUE(AudioControllerBase::Play(std::vector<std::string>{}).audio_clips.empty());
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "AudioController: ArgumentNull - Audio clip names can not be empty!"));
  EXPECT_TRUE(AudioControllerBase::Play(std::vector<engine::ClipHandle>{}).audio_clips.empty());
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "AudioController: ArgumentNull - AudioClips can not be empty!"));
}

TEST_F(SoundRequestTest, SettersActOnTheRequestBeforeTheStartAndOnTheSoundAfterIt) {
  AudioHandler request = AudioControllerBase::Play({"Boom"});
  request.repeats = 5;
  // Loop writes over repeats: -1 for endless, and 1 for a single play, not the 5 set earlier.
  EXPECT_EQ(request.Loop(true).repeats, -1);
  EXPECT_EQ(request.Loop(false).repeats, 1);
  // A negative volume leaves the request at full volume, not at silence.
  EXPECT_FLOAT_EQ(request.Volume(-3).volume, 1.0f);
  request.AddIntervals({0.5f});
  // Pauses are added place by place, 0.5 + 0.25 = 0.75. The request has one clip and so one place,
  // and the 9 is dropped.
  request.AddIntervals({0.25f, 9});
  EXPECT_EQ(request.intervals, std::vector<float>{0.75f});

  AudioHandler single = AudioControllerBase::Play({"Boom"});
  auto sound = single.Start();
  ASSERT_TRUE(single.isSoundStarted());
  // Once the sound has started, these four setters only log a warning and change nothing, so the
  // group stays 0.
  single.Group(2).AllowDuplicate(false).IgnorePause(true).Intervals({1});
  for (const char* what : {"Group", "AllowDuplicate", "Ignore Pause", "Intervals"})
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, std::string("AudioController: Can't be changed ") +
                                                     what + " after start"));
  EXPECT_EQ(single.stream_group_id, 0);
  EXPECT_TRUE(AudioControllerBase::GetGroup(0)->IsSoundPlaying("Boom"));
  // These setters pass through to the running sound instead: 0.5 times the FX multiplier 0.8 gives
  // 0.4 on the source.
  single.Volume(0.5f).Pitch(2).Loop(true);
  engine::AudioSource* source = sound->stream()->GetSource();
  EXPECT_FLOAT_EQ(source->volume, 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(source->pitch, 2);
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(single.volume, 1.0f);  // the request itself is left as it was

  sound->Stop();
  // Stopping the sound unlocks the request, so its group can be set again.
  EXPECT_FALSE(single.isSoundStarted());
  single.Group(1);
  EXPECT_EQ(single.stream_group_id, 1);
}

TEST_F(SoundRequestTest, ARequestForAClipAlreadyPlayingWithoutDuplicatesGetsThatSound) {
  auto first = AudioControllerBase::PlayMusic("Song");
  Frames(10);
  // The name matches without regard to case, and the running handle comes back with the new volume
  // applied: 0.5 * 0.3 = 0.15.
  auto second = AudioControllerBase::PlayMusic("song", 0.5f);
  EXPECT_EQ(second, first);
  EXPECT_TRUE(first->IsPlaying());
  engine::AudioSource* source = first->stream()->GetSource();
  // Ten frames are about 0.17 seconds, while a restarted clip would stand at 0.
  EXPECT_GT(source->time(), 0.1f);  // not restarted
  EXPECT_FLOAT_EQ(source->volume, 0.5f * 0.3f);
  EXPECT_EQ(AudioControllerBase::GetGroup(2)->elements().size(), 1u);

  // Duplicates are allowed by default: two voices.
  auto a = AudioControllerBase::Play({"Boom"}).Group(1).Start();
  auto b = AudioControllerBase::Play({"Boom"}).Group(1).Start();
  EXPECT_TRUE(a->IsPlaying() && b->IsPlaying());
  EXPECT_FALSE(*a == *b);
}

TEST_F(SoundRequestTest, OneSharedEmptyHandleStandsForEverySoundThatDoesNotPlay) {
  // Three different causes, a missing clip, an unknown group and missing music, all lead to the
  // same object, so callers can compare pointers and need no null check.
  const std::vector<std::shared_ptr<PlayingSound>> refused = {
      AudioControllerBase::Play({"Missing"}).Start(),
      AudioControllerBase::Play({"Boom"}).Group(9).Start(),
      AudioControllerBase::PlayMusic("Missing"),
  };
  for (const auto& handle : refused) EXPECT_EQ(handle, PlayingSound::Empty());
  const auto& empty = *PlayingSound::Empty();
  EXPECT_FALSE(empty.IsPlaying());
  // The empty handle reports 0.1 seconds left rather than 0, and a finished handle does the same.
  EXPECT_FLOAT_EQ(empty.TimeLeft(), 0.1f);
  EXPECT_FLOAT_EQ(static_cast<float>(empty), 0.1f);

  auto live = AudioControllerBase::Play({"Tick"}).Start();
  EXPECT_FALSE(*live == empty);
  // Handles compare by the sound they stand for, so one fetched by name equals the one Start
  // returned.
  EXPECT_TRUE(*live == *AudioControllerBase::GetGroup(0)->GetPlaying("tick"));
  EXPECT_FLOAT_EQ(live->TimeLeft(), 0.5f);
  Frames(31);
  EXPECT_TRUE(*live == empty);  // finished handles are all alike
  EXPECT_FLOAT_EQ(live->TimeLeft(), 0.1f);

  int ran = 0;
  // Even on the empty handle, actions do not run inside the call that adds them; they wait for a
  // coming frame.
  PlayingSound::Empty()->OnComplete([&] { ++ran; }).OnStop([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  Frames(2);
  EXPECT_EQ(ran, 2);
}

TEST_F(SoundRequestTest, TheCompletionActionRunsOnceAfterTheStopListenersWhenTheSoundEnds) {
  std::vector<std::string> order;
  auto sound = AudioControllerBase::Play({"Boom"})
                   .OnComplete([&] { order.push_back("complete 1"); })
                   .OnComplete([&] { order.push_back("complete 2"); })
                   .Start();
  // The stop listener is added after two completion actions and still runs before them. An action
  // added to the handle goes behind those of the request.
  sound->OnStop([&] { order.push_back("stop"); }).OnComplete([&] {
    order.push_back("complete 3");
  });
  Frames(60);
  EXPECT_TRUE(order.empty());
  Frames(1);  // the end shows the frame after the last one played
  EXPECT_EQ(order, (std::vector<std::string>{"stop", "complete 1", "complete 2", "complete 3"}));
  // As many frames again, to show that nothing runs a second time.
  Frames(60);
  EXPECT_EQ(order.size(), 4u);
}

TEST_F(SoundRequestTest, AStoppedSoundRunsItsStopListenersButNotItsCompletionAction) {
  int stopped = 0, completed = 0;
  auto sound = AudioControllerBase::Play({"Boom"}).OnComplete([&] { ++completed; }).Start();
  sound->OnStop([&] { ++stopped; });
  Frames(5);
  sound->Stop();
  // A second Stop does nothing, so the listener count stays at 1.
  sound->Stop();
  // Goes past frame 60, where Boom would have ended by itself, so a completion action still tied
  // to that end would show up.
  Frames(70);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(completed, 0);
}

TEST_F(SoundRequestTest, ASoundThatDoesNotPlayRunsItsCompletionActionAtTheNextFrame) {
  struct Case {
    const char* what;
    AudioHandler request;
  };
  std::vector<Case> cases;
  cases.push_back({"no clips", AudioControllerBase::Play({"Missing"})});
  cases.push_back({"no group", AudioControllerBase::Play({"Boom"}).Group(9)});
  cases.push_back(
      {"missing clip", AudioControllerBase::Play(std::vector<engine::ClipHandle>{nullptr})});
  for (Case& c : cases) {
    int ran = 0;
    // Start returns before the action runs, so the caller has its handle first even when the sound
    // is refused.
    EXPECT_EQ(c.request.OnComplete([&] { ++ran; }).Start(), PlayingSound::Empty()) << c.what;
    EXPECT_EQ(ran, 0) << c.what;
    Frames(1);
    EXPECT_EQ(ran, 1) << c.what;
    Frames(3);
    EXPECT_EQ(ran, 1) << c.what;
  }
}

TEST_F(SoundRequestTest, ADuplicateRequestHandsItsCompletionActionToTheRunningSound) {
  int completed = 0;
  auto first = AudioControllerBase::Play({"Tick"}).AllowDuplicate(false).Start();
  AudioControllerBase::Play({"Tick"})
      .AllowDuplicate(false)
      .OnComplete([&] { ++completed; })
      .Start();
  // The action waits for the end of the Tick already running, at frame 31. Had the second request
  // been treated as refused, it would have run at frame 1.
  Frames(30);
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(SoundRequestTest, ACompletionActionMayPlayAgainOnTheStreamThatJustEnded) {
  int ends = 0;
  std::vector<long> end_frames;
  const long start = engine::Time::frameCount();
  // The action calls this function by reference, so it has to outlive the last sound. The limit of
  // three ends the chain at frame 91, within the 100 frames run below.
  std::function<void()> play = [&] {
    AudioControllerBase::Play({"Tick"})
        .OnComplete([&] {
          end_frames.push_back(engine::Time::frameCount() - start);
          if (++ends < 3) play();
        })
        .Start();
  };
  play();
  Frames(100);
  EXPECT_EQ(end_frames,
            (std::vector<long>{31, 61, 91}));  // each next Tick plays from its start frame
  // One source serves all three sounds, so the stream is already free when the completion action
  // runs.
  EXPECT_EQ(SourceCount("FX"), 1u);
}

TEST_F(SoundRequestTest, ATimedStepWaitingOnAHandleGoesOnWhenTheSoundEnds) {
  const long start = engine::Time::frameCount();
  long completed_at = 0, resumed_at = 0, resumed_on_empty = 0, resumed_on_stopped = 0;
  auto sound = AudioControllerBase::Play({"Boom"})
                   .OnComplete([&] { completed_at = engine::Time::frameCount(); })
                   .Start();
  auto stopped = AudioControllerBase::Play({"Boom"}).Start();
  Kelvo::CoroutineHandler::Start(audio_tests::WaitOn(sound, &resumed_at));
  Kelvo::CoroutineHandler::Start(audio_tests::WaitOn(PlayingSound::Empty(), &resumed_on_empty));
  Kelvo::CoroutineHandler::Start(audio_tests::WaitOn(stopped, &resumed_on_stopped));
  Frames(10);
  // Stopped between frames 10 and 11, so the waiting step goes on at 11. The step on the empty
  // handle waits just one frame.
  stopped->Stop();
  Frames(50);
  EXPECT_EQ(resumed_on_empty - start, 1);
  EXPECT_EQ(resumed_on_stopped - start, 11);
  EXPECT_EQ(resumed_at, 0);
  Frames(1);
  EXPECT_EQ(completed_at - start, 61);
  // The step goes on in the same frame as the completion action, with no extra frame between them.
  EXPECT_EQ(resumed_at, completed_at);
}

}  // namespace
