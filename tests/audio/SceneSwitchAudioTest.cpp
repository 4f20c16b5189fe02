// Sound through a real scene switch: music plays on, other groups stop as the screen goes dark,
// new sounds are refused until the load passes half way, and what waits on them goes on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "audio/StreamGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/CoroutineHandler.h"
#include "tests/audio/AudioFixture.h"

using namespace Kelvo::Audio;
using Kelvo::SceneManagement::SceneLoaderBase;

namespace {

// Tests hook the loader's static events first and call RunSwitch afterwards, so their handlers
// note what a sound did in the middle of the switch and the checks read those notes once it is
// over.
class SceneSwitchAudioTest : public audio_tests::AudioFixture {
 protected:
  // Steps the player until the loader has finished, with a limit of 5. A failed ASSERT leaves only
  // this helper, so the calling test still goes on to its own checks.
  void RunSwitch() {
    ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Game"));
    ASSERT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  }
};

TEST_F(SceneSwitchAudioTest, MusicPlaysOnWhileOtherSoundsStopAsTheScreenGoesDark) {
  BootScenes();
  auto music = AudioControllerBase::PlayMusic("Song");
  // Both sounds loop, so neither can end by itself and only a stop can make IsPlaying false.
  auto fx = AudioControllerBase::Play({"Boom"}).Loop(true).Start();
  auto voice = AudioControllerBase::Play({"Boom"}).Group(1).Loop(true).Start();
  engine::AudioSource* music_source = music->stream()->GetSource();
  // Each flag starts at the opposite of what is expected, so a handler that never runs fails the
  // test.
  bool fx_at_dark = true, voice_at_dark = true, music_at_dark = false;
  SceneLoaderBase::OnScreenObscured += [&] {
    fx_at_dark = fx->IsPlaying();
    voice_at_dark = voice->IsPlaying();
    music_at_dark = music->IsPlaying();
  };
  RunSwitch();
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game");
  EXPECT_FALSE(fx_at_dark);
  EXPECT_FALSE(voice_at_dark);
  EXPECT_TRUE(music_at_dark);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(music_source->isPlaying());
  // The source's object belongs to the persistent scene, so replacing the active scene leaves it
  // in place.
  EXPECT_EQ(music_source->gameObject()->scene(), engine::Player::Current().scenes().persistent());
  EXPECT_NE(engine::GameObject::Find("[FX] AudioSources"), nullptr);
}

TEST_F(SceneSwitchAudioTest, NewSoundsAreRefusedFromTheDarkScreenUntilTheLoadPassesHalfWay) {
  BootScenes();
  AudioControllerBase::IsValidPlay();  // the groups listen to the loader before the test does
  // Each try pairs the load progress with whether the sound played; the one made in the dark is
  // entered as 0.0.
  std::vector<std::pair<float, bool>> tries;
  int refused_completions = 0;
  bool music_refused = false;
  SceneLoaderBase::OnScreenObscured += [&] {
    tries.emplace_back(0.0f, AudioControllerBase::Play({"Tick"})
                                 .OnComplete([&] { ++refused_completions; })
                                 .Start()
                                 ->IsPlaying());
    music_refused = AudioControllerBase::PlayMusic("Song") == PlayingSound::Empty();
  };
  SceneLoaderBase::OnLoadProgressChange += [&](float progress) {
    tries.emplace_back(progress, AudioControllerBase::Play({"Tick"}).Group(1).Start()->IsPlaying());
  };
  RunSwitch();
  ASSERT_GE(tries.size(), 3u);
  bool some_refused = false, some_played = false;
  // Progress of exactly 0.5 still counts as refused. Both flags must end up set, or the loop could
  // pass having seen just one side of the gate.
  for (const auto& [progress, played] : tries) {
    EXPECT_EQ(played, progress > 0.5f) << progress;
    (played ? some_played : some_refused) = true;
  }
  EXPECT_TRUE(some_refused && some_played);
  EXPECT_TRUE(music_refused);
  // The refused request's completion ran once, the frame after.
  EXPECT_EQ(refused_completions, 1);
  EXPECT_TRUE(AudioControllerBase::Play({"Tick"}).Start()->IsPlaying());
}

TEST_F(SceneSwitchAudioTest, AStepWaitingOnASoundWaitsWhileTheGateIsClosed) {
  BootScenes();
  // Without the loop the sound could end by itself, and the step's release would prove nothing
  // about the cut.
  auto fx = AudioControllerBase::Play({"Boom"}).Loop(true).Start();
  long resumed_on_cut = 0, resumed_on_empty = 0, gate_opened = 0;
  Kelvo::CoroutineHandler::Start(audio_tests::WaitOn(fx, &resumed_on_cut));
  SceneLoaderBase::OnScreenObscured += [&] {
    Kelvo::CoroutineHandler::Start(
        audio_tests::WaitOn(AudioControllerBase::Play({"Tick"}).Start(), &resumed_on_empty));
  };
  SceneLoaderBase::OnLoadProgressChange += [&](float progress) {
    // Zero means not opened yet, so only the first report above half sets the frame.
    if (progress > 0.5f && !gate_opened) gate_opened = engine::Time::frameCount();
  };
  RunSwitch();
  ASSERT_GT(gate_opened, 0);
  // The cut sound and the refused one both wait for the open gate, then go on.
  EXPECT_GE(resumed_on_cut, gate_opened);
  // The step may go on in the opening frame itself or in the next one, but no later.
  EXPECT_LE(resumed_on_cut, gate_opened + 1);
  EXPECT_GE(resumed_on_empty, gate_opened);
  EXPECT_LE(resumed_on_empty, gate_opened + 1);
}

TEST_F(SceneSwitchAudioTest, TheGateOpensAtTheFirstQueryOnceASwitchWithoutProgressIsOver) {
  BootScenes();
  AudioControllerBase::IsValidPlay();
  bool refused_in_dark = false;
  // The sound is tried in the second callback, which must then call ContinueSwitchSceneAfterAd for
  // the transition to go on. The IsValidPlay call after the wait is the first query once loading
  // is over.
  SceneLoaderBase::SimulateTransition(
      [&] {},
      [&] {
        refused_in_dark = !AudioControllerBase::Play({"Tick"}).Start()->IsPlaying();
        SceneLoaderBase::ContinueSwitchSceneAfterAd();
      },
      0.2f);
  ASSERT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  EXPECT_TRUE(refused_in_dark);
  EXPECT_TRUE(AudioControllerBase::IsValidPlay());
  EXPECT_TRUE(AudioControllerBase::Play({"Tick"}).Start()->IsPlaying());
}

}  // namespace
