// Sources on the simulated clock: how long a clip plays, loops, pauses, the listener pause,
// the time scale, and what disabling or destroying a source does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::PlayerTest {
 protected:
  AudioSource* NewSource(float clipLength, const std::string& name = "speaker") {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>("line", clipLength);
    return source;
  }
  // Steps until the source has stopped; the frames it took.
  int FramesUntilStopped(AudioSource* source) {
    int frames = 0;
    while (source->isPlaying() && frames < 1000) {
      player().Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(AudioSourceTest, AClipPlaysItsLengthInRealFrameTime) {
  enum class Hold { None, Pause, Listener };
  struct Case {
    const char* what;
    float length = 1.0f;
    float pitch = 1.0f;
    float timeScale = 1.0f;
    // After 30 frames the source is held for 30 frames, then let go.
    Hold hold = Hold::None;
    bool ignoreListenerPause = false;
    int frames;  // from Play until it stops by itself, held frames included
  };
  const Case cases[] = {
      {.what = "1 s at 1/60 s", .frames = 60},
      {.what = "2.5 s", .length = 2.5f, .frames = 150},
      {.what = "pitch 2 halves the time", .pitch = 2.0f, .frames = 30},
      {.what = "pitch 0.5 doubles it", .length = 0.5f, .pitch = 0.5f, .frames = 60},
      {.what = "time scale 0 holds no sound", .timeScale = 0.0f, .frames = 60},
      {.what = "time scale 3 does not hurry it", .timeScale = 3.0f, .frames = 60},
      {.what = "paused for 30 frames", .hold = Hold::Pause, .frames = 90},
      {.what = "held by the listener", .hold = Hold::Listener, .frames = 90},
      {.what = "ignoring the listener", .hold = Hold::Listener, .ignoreListenerPause = true, .frames = 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartPlayer();
    Time::set_timeScale(c.timeScale);
    AudioSource* source = NewSource(c.length);
    source->pitch = c.pitch;
    source->ignoreListenerPause = c.ignoreListenerPause;
    source->Play();
    int frames = 0;
    if (c.hold != Hold::None) {
      for (; frames < 30; ++frames) player().Step();
      if (c.hold == Hold::Pause) source->Pause();
      else AudioListener::set_pause(true);
      const float heldAt = source->time();
      for (; frames < 60; ++frames) player().Step();
      // The listener's hold is not a pause of the source: it still counts as playing.
      if (!c.ignoreListenerPause) {
        EXPECT_FLOAT_EQ(source->time(), heldAt);
        EXPECT_EQ(source->isPlaying(), c.hold == Hold::Listener);
      }
      source->UnPause();
      AudioListener::set_pause(false);
    }
    frames += FramesUntilStopped(source);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->timeSamples(), 0);
  }
}

TEST_F(AudioSourceTest, ALoopWrapsAndStopRewinds) {
  AudioSource* source = NewSource(1.0f);
  source->loop = true;
  source->Play();
  player().RunFor(2.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);
  EXPECT_NEAR(source->timeSamples(), 22050, 5);
  // Play restarts from the beginning; set_time stays within the clip.
  source->Play();
  EXPECT_EQ(source->time(), 0.0f);
  source->set_time(0.75f);
  EXPECT_EQ(source->timeSamples(), 33075);
  source->set_time(5.0f);
  EXPECT_EQ(source->time(), 1.0f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  player().Step();
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, WithoutAClipOrWhileDisabledNothingPlays) {
  AudioSource* source = NewSource(1.0f);
  ClipHandle clip = source->clip;
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log_.entries().empty());

  // Disabling stops; a disabled source refuses to play.
  source->clip = clip;
  source->Play();
  player().RunFor(0.5f);
  source->set_enabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Can not play a disabled audio source"));
  source->set_enabled(true);
  source->Play();
  player().RunFor(0.5f);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);

  // A destroyed source leaves the frame loop; others play on.
  AudioSource* other = NewSource(1.0f, "other");
  other->Play();
  Object::Destroy(source->gameObject());
  player().RunFor(0.5f);
  EXPECT_NEAR(other->time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, ListenerAndMixerGroupsStartAfreshWithEachPlayer) {
  AudioListener::set_pause(true);
  AudioListener::set_volume(0.0f);
  auto pirate = AudioMixer::FindGroup("PIRATE");
  EXPECT_EQ(pirate->name, "PIRATE");
  EXPECT_EQ(AudioMixer::FindGroup("PIRATE"), pirate);
  EXPECT_NE(AudioMixer::FindGroup("VOICE"), pirate);
  StartPlayer();
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_NE(AudioMixer::FindGroup("PIRATE"), pirate);
}

}  // namespace
