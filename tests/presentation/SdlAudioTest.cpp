// Sound out through SDL: what the sources of a running player sound like in the mix (volume,
// mute, the sound groups, the listener's volume and pause, ignore-pause, pitch, loop, restarts
// and seeks), silence for clips known only by their length, one line and no sound without a
// device, and a real device on SDL's file-writing driver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "presentation/SdlAudio.h"
#include "tests/support/PlayerTest.h"

namespace {

using engine::AudioSource;

// Writes the low byte first, as WAV headers and samples need: Le(16, 4) gives the bytes 10 00 00
// 00 in hex.
std::string Le(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// A mono 16-bit WAV file at the output's rate, so its samples reach the mix unchanged.
std::string Wav(const std::vector<int16_t>& samples) {
  const uint32_t rate = presentation::SdlAudio::kRate;
  std::string data;
  for (int16_t s : samples) data += Le(static_cast<uint16_t>(s), 2);
  std::string body = "WAVE";
  // The format chunk holds 16 bytes: PCM, one channel, the rate, bytes per second, bytes per frame
  // and bits per sample. A mono 16-bit frame takes 2 bytes, hence rate * 2.
  body += "fmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(rate, 4) + Le(rate * 2, 4) + Le(2, 2) +
          Le(16, 2);
  body += "data" + Le(static_cast<uint32_t>(data.size()), 4) + data;
  // The RIFF size counts everything after itself. For 100 samples that is 4 for "WAVE", 24 for the
  // format chunk, 8 for the data header and 200 for the samples, 236 in all.
  return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

std::vector<int16_t> Constant(int frames, int16_t value) {
  return std::vector<int16_t>(frames, value);
}

// Sample k is from + k: a sample's value tells where in the clip it was read.
std::vector<int16_t> Ramp(int frames, int from) {
  std::vector<int16_t> samples;
  for (int k = 0; k < frames; ++k) samples.push_back(static_cast<int16_t>(from + k));
  return samples;
}

// Scales a 16-bit sample value to the mix's float range, so 16384 becomes 0.5.
float Level(double sample16) { return static_cast<float>(sample16 / 32768); }

class SdlAudioTest : public testing_support::PlayerTest {
 protected:
  SdlAudioTest() {
    Write("Sounds/NonLanguage/tone.wav", Wav(Constant(48000, 16384)));  // 1 s at half level
    // Half a second long. Its values run from 1000 to 24999, so they fit 16 bits and none of them
    // is mistaken for silence.
    Write("Sounds/NonLanguage/ramp.wav", Wav(Ramp(24000, 1000)));
    Write("Sounds/NonLanguage/short.wav", Wav(Ramp(100, 1000)));
    // This clip has a length but no WAV file, so there are no samples to mix for it.
    Write("Sounds/NonLanguage/clips.json", R"({"clips": [{"name": "voice", "length": 2}]})");
    Write(
        "ProjectSettings.json",
        R"({"audio_groups": [{"isMusicLike": false, "isSoloGroup": false, "volume_multiplier": 1},)"
        R"({"isMusicLike": true, "isSoloGroup": true, "volume_multiplier": 1}]})");
    Restart("dummy");
  }
  ~SdlAudioTest() override {
    // The sound out is closed here, while the base class still has the player it was built on. The
    // variables are then cleared so that later tests in the process do not inherit the driver.
    audio_.reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  // A fresh player on the test's resources, and its sound out on that SDL audio driver.
  void Restart(const char* driver) {
    // The order matters: the old sound out goes before the player it refers to is replaced, and
    // the driver is set before the new one is built, because SDL reads the variable when its audio
    // starts.
    audio_.reset();
    StartPlayer({.assetsDir = assets_.path().string()});
    setenv("SDL_AUDIODRIVER", driver, 1);
    audio_.emplace(player());
  }
  void Write(const std::string& relative, const std::string& bytes) {
    auto path = assets_.path() / "Resources" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  AudioSource* Source(const std::string& clip) {
    auto* source = engine::GameObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = engine::AudioClips::Load("Sounds/NonLanguage/" + clip);
    return source;
  }
  // The next frames of the mix, left and right.
  std::vector<float> Mix(int frames) {
    // The buffer starts at -2, outside full scale, so a sample that Mix leaves unwritten cannot
    // pass for silence or for an expected level.
    std::vector<float> out(2 * static_cast<size_t>(frames), -2.0f);
    audio_->Mix(out.data(), frames);
    return out;
  }
  // The left channel of the next frames.
  std::vector<float> Left(int frames) {
    std::vector<float> out = Mix(frames), left;
    for (int i = 0; i < frames; ++i) left.push_back(out[2 * i]);
    return left;
  }
  // Mixed levels that were read at these places of a clip, within float rounding of where the
  // engine's clock puts them and far closer than one 16-bit step.
  static auto Reads(std::vector<double> samples16) {
    // One 16-bit step is 1/32768, about 3e-5, so a tolerance of 1e-6 still tells neighbouring
    // samples of the ramp apart. Pointwise also requires both lists to have the same length.
    std::vector<float> levels;
    for (double s : samples16) levels.push_back(Level(s));
    return testing::Pointwise(testing::FloatNear(1e-6f), levels);
  }

  testing_support::TempFolder assets_;
  std::optional<presentation::SdlAudio> audio_;
};

TEST_F(SdlAudioTest, WithoutADeviceOneLineSaysSoAndTheGameGoesOn) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    // Cleared before the restart, so that the line logged while the fixture was set up is not
    // counted with this driver's own.
    log_.Clear();
    Restart(driver);
    EXPECT_FALSE(audio_->hasDevice());
    AudioSource* source = Source("tone");
    source->Play();
    for (int i = 0; i < 3; ++i) {
      player().Step();
      audio_->Update();
    }
    // Playback runs on the engine's clock, so the source counts as playing although nothing is
    // heard.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(log_.entries().size(), 1u);
    EXPECT_EQ(log_.Count("the game plays without sound"), 1);
  }
}

struct LevelCase {
  const char* label;
  const char* clip;
  std::function<void(AudioSource&)> after;  // done after Play
  float level;
};

TEST_F(SdlAudioTest, VolumeMuteAndPausesShapeWhatASourceAddsToTheMix) {
  const LevelCase cases[] = {
      {"full volume", "tone", [](AudioSource&) {}, 0.5f},
      {"half volume", "tone", [](AudioSource& s) { s.volume = 0.5f; }, 0.25f},
      {"a volume above full", "tone", [](AudioSource& s) { s.volume = 3; }, 0.5f},
      {"muted", "tone", [](AudioSource& s) { s.mute = true; }, 0},
      {"the listener at half volume", "tone",
       [](AudioSource&) { engine::AudioListener::set_volume(0.5f); }, 0.25f},
      {"paused", "tone", [](AudioSource& s) { s.Pause(); }, 0},
      {"stopped", "tone", [](AudioSource& s) { s.Stop(); }, 0},
      {"held by the listener's pause", "tone",
       [](AudioSource&) { engine::AudioListener::set_pause(true); }, 0},
      {"ignoring the listener's pause", "tone",
       [](AudioSource& s) {
         engine::AudioListener::set_pause(true);
         s.ignoreListenerPause = true;
       },
       0.5f},
      {"a clip known only by its length", "voice", [](AudioSource&) {}, 0},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.label);
    Restart("dummy");
    AudioSource* source = Source(c.clip);
    ASSERT_TRUE(source->clip);
    source->Play();
    // The change is made after Play because Pause and Stop need a playing source, and before
    // Update so that the mix sees it.
    c.after(*source);
    player().Step();
    audio_->Update();
    // 64 stereo frames are 128 floats. The tone is constant, so the place it is read from does not
    // matter, and halves and quarters are exact in binary, which allows comparing without a
    // tolerance.
    EXPECT_EQ(Mix(64), std::vector<float>(128, c.level));
  }
}

TEST_F(SdlAudioTest, AClipKnownOnlyByItsLengthRunsOnTheClockInSilence) {
  AudioSource* voice = Source("voice");
  voice->Play();
  player().RunFor(1);
  audio_->Update();
  EXPECT_TRUE(voice->isPlaying());
  EXPECT_NEAR(voice->time(), 1, 1e-3);
  EXPECT_EQ(Mix(16), std::vector<float>(32, 0));
  // 1 s and 1.1 s together pass the clip's 2 s, so the source ends by the clock alone.
  player().RunFor(1.1f);
  EXPECT_FALSE(voice->isPlaying());
}

TEST_F(SdlAudioTest, SourcesAddUpAndTheSumStaysWithinFullScale) {
  Source("tone")->Play();
  Source("tone")->Play();
  player().Step();
  audio_->Update();
  EXPECT_EQ(Mix(8), std::vector<float>(16, 1.0f));
  // Two halves reach exactly 1.0 and would do so without any limit. The third brings the raw sum
  // to 1.5, which shows that it is held.
  AudioSource* third = Source("tone");
  third->Play();
  player().Step();
  audio_->Update();
  EXPECT_EQ(Mix(8), std::vector<float>(16, 1.0f)) << "three halves are held at full scale";
}

TEST_F(SdlAudioTest, TheSoundGroupsVolumeAndMuteReachTheMix) {
  Kelvo::LocalizationManager::Initialize(
      std::make_shared<Kelvo::Localization::LocalizationResources>(), Languages::Language::English);
  using Kelvo::Audio::AudioControllerBase;
  // The tone's 0.5 times this volume gives 0.25 with the group at full volume, and 0.125 with the
  // group at half.
  auto sound = AudioControllerBase::Play({"tone"}).Volume(0.5f).Start();
  ASSERT_TRUE(sound && sound->stream());
  auto& group = *AudioControllerBase::GetGroup(0);
  const struct {
    const char* label;
    float volume;
    bool muted;
    float level;
  } cases[] = {
      {"the group at full volume", 1, false, 0.25f},
      {"the group at half volume", 0.5f, false, 0.125f},
      {"the group muted", 1, true, 0},
      {"the group unmuted", 1, false, 0.25f},
  };
  // The same sound plays through all the cases, so each change of the group has to reach a voice
  // that is already running.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    group.SetVolume(c.volume);
    group.Mute(c.muted);
    player().Step();
    audio_->Update();
    EXPECT_EQ(Mix(8), std::vector<float>(16, c.level));
  }
}

TEST_F(SdlAudioTest, AVoiceKeepsItsPlaceAndFollowsRestartsSeeksAndPauses) {
  // A frame is 1/60 s: 800 frames of output.
  AudioSource* source = Source("ramp");
  source->Play();
  player().Step();
  audio_->Update();
  // One step puts the engine 800 frames into the clip, and the ramp starts at 1000, so the first
  // sample is 1800.
  EXPECT_THAT(Left(3), Reads({1800, 1801, 1802})) << "starts where the engine has it";
  player().Step();
  audio_->Update();
  // The engine's clock is now at frame 1600, which would read 2600. Only three frames were mixed,
  // so the voice goes on at 1803; jumping to the engine's place each frame would be heard as
  // skips.
  EXPECT_THAT(Left(1), Reads({1803})) << "runs on the output's clock from frame to frame";
  source->Play();
  player().Step();
  audio_->Update();
  EXPECT_THAT(Left(1), Reads({1800})) << "a restart";
  source->set_time(0.25f);
  audio_->Update();
  // 0.25 s is frame 12000, so the value is 13000. No step comes between the seek and the mix, so
  // nothing is added.
  EXPECT_THAT(Left(1), Reads({13000})) << "a seek";
  source->Pause();
  player().Step();
  audio_->Update();
  EXPECT_THAT(Left(1), Reads({0})) << "paused";
  source->UnPause();
  player().Step();
  audio_->Update();
  // The step taken while paused does not count: frame 12000 plus the 800 of the step after UnPause
  // gives 13800.
  EXPECT_THAT(Left(1), Reads({13800})) << "on from where the engine paused it";
}

struct ReadCase {
  const char* label;
  const char* clip;
  float pitch;
  bool loop;
  int skip;                      // frames mixed before those looked at
  std::vector<double> expected;  // 16-bit sample values
};

TEST_F(SdlAudioTest, PitchAndLoopSetHowTheClipIsRead) {
  const ReadCase cases[] = {
      {"twice as high", "ramp", 2, false, 0, {1000, 1002, 1004, 1006}},
      {"half as high, between samples", "ramp", 0.5f, false, 0, {1000, 1000.5, 1001, 1001.5}},
      {"looped, over the end", "short", 1, true, 98, {1098, 1099, 1000, 1001}},
      {"looped, reading between the last and first",
       "short",
       0.5f,
       true,
       198,
       {1099, 1049.5, 1000}},
      {"not looped, over the end", "short", 1, false, 98, {1098, 1099, 0, 0}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.label);
    Restart("dummy");
    AudioSource* source = Source(c.clip);
    source->pitch = c.pitch;
    source->loop = c.loop;
    source->Play();
    // There is no player step before this update, so reading starts at the clip's first sample,
    // 1000.
    audio_->Update();
    // Mixed only to move the voice on. In the half-pitch loop 198 frames advance 99 samples, to
    // the last one, 1099. The next place, 99.5, lies midway between 1099 and the first sample,
    // 1000, which gives 1049.5.
    Left(c.skip);
    EXPECT_THAT(Left(static_cast<int>(c.expected.size())), Reads(c.expected));
  }
}

TEST_F(SdlAudioTest, ARealDeviceOnSdlsFileDriverPlaysTheMix) {
  const auto file = data_.path() / "out.raw";
  // Set before the restart, since the device is opened there and needs to know its output file.
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Restart("disk");
  ASSERT_TRUE(audio_->hasDevice());
  AudioSource* source = Source("tone");
  source->volume = 0.5f;
  // Looping keeps the one-second tone from running out, however slowly the test goes.
  source->loop = true;
  source->Play();
  player().Step();
  audio_->Update();
  // The driver writes at the pace of real time.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  // Closes the device before the file is read, so nothing is still being written to it.
  audio_.reset();
  std::ifstream in(file, std::ios::binary);
  std::vector<float> written;
  for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
    written.push_back(sample);
  ASSERT_FALSE(written.empty());
  size_t sounding = 0;
  for (float s : written) {
    // Silence from before the play is allowed; after it each sample is 0.5 times the volume of
    // 0.5.
    EXPECT_TRUE(s == 0 || s == 0.25f) << s;
    sounding += s == 0.25f;
  }
  EXPECT_GT(sounding, written.size() / 4) << "most of what was written came after the play";
}

}  // namespace
