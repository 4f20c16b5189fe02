// Timeline audio on a small timeline: voice lines found in the player's language and pitched to
// the slot of the standard recording, clips that hold their sound, and the track that pushes its
// group, duplicate rule, mixer group, offsets and speeds into the clips' requests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "audio/AudioHandler.h"
#include "audio/playables/AudioPlayClip.h"
#include "audio/playables/AudioPlayName.h"
#include "audio/playables/AudioPlayTrack.h"
#include "engine/audio/AudioMixer.h"
#include "engine/timeline/Timeline.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "tests/support/PlayerTest.h"

using engine::LogLevel;
using Kelvo::Playables::AudioPlayBehaviour;
using Kelvo::Playables::AudioPlayClip;
using Kelvo::Playables::AudioPlayName;
using Kelvo::Playables::AudioPlayTrack;
using Languages::Language;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Voice lines of the same names in English and in Russian, the standard voice language.
class TimelineAudioTest : public testing_support::PlayerTest {
 protected:
  TimelineAudioTest() {
    const auto sounds = assets_.path() / "Resources/Sounds";
    Write(sounds / "NonLanguage/clips.json", R"({"clips":[{"name":"Boom","length":1.0}]})");
    Write(sounds / "MultiLanguage/English/clips.json",
          R"({"clips":[{"name":"Line30","length":3.0},{"name":"Line38","length":3.8},)"
          R"({"name":"Line44","length":4.4},{"name":"Line60","length":6.0},)"
          R"({"name":"Hello","length":2.4}]})");
    Write(sounds / "MultiLanguage/Russian/clips.json",
          R"({"clips":[{"name":"Line44","length":4.4},{"name":"Hello","length":2.0}]})");
    StartPlayer({.assetsDir = assets_.path().string()});
    Speak(Language::Russian);
  }
  static void Speak(Language lang) {
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(), lang);
  }
  // A voice track holding one named line, opened with the given speed of its clip.
  static std::shared_ptr<AudioPlayName> OpenLine(engine::TimelineAsset& timeline,
                                                 const std::string& name, double standard,
                                                 bool stretch, double timeScale = 1) {
    auto line = std::make_shared<AudioPlayName>();
    line->clipName = name;
    line->standard_duration = standard;
    line->allow_stretching = stretch;
    auto track = std::make_shared<AudioPlayTrack>();
    track->group = 1;
    track->clips.push_back({.asset = line, .timeScale = timeScale});
    timeline.tracks.push_back(track);
    timeline.Open();
    return line;
  }

  testing_support::TempFolder assets_;
};

TEST_F(TimelineAudioTest, AVoiceLineIsPitchedToItsStandardSlotWithinFifteenPercent) {
  struct Case {
    Language lang;
    const char* clip;
    double clipLength;
    double standard;
    bool stretch;
    double timeScale;
    double pitch;
    double slot;           // the clip's duration on the timeline
    double standardAfter;  // the standard length the asset keeps
  };
  const Case cases[] = {
      {Language::English, "Line44", 4.4, 4.0, true, 1, 1.1, 4.0, 4.0},
      {Language::English, "Line38", 3.8, 4.0, true, 1, 0.95, 4.0, 4.0},
      // Beyond 15 % the pitch stays at its limit and the line overruns or ends early.
      {Language::English, "Line60", 6.0, 4.0, true, 1, 1.15, 6.0 / 1.15, 4.0},
      {Language::English, "Line30", 3.0, 4.0, true, 1, 0.85, 3.0 / 0.85, 4.0},
      // No usable standard length: the line keeps its own and records it.
      {Language::English, "Line44", 4.4, 0.05, true, 1, 1, 4.4, 4.4},
      {Language::English, "Line60", 6.0, 4.0, false, 1, 1, 6.0, 4.0},
      // In the standard language the line is the measure, at the clip's own speed.
      {Language::Russian, "Line44", 4.4, 4.0, true, 1, 1, 4.4, 4.4},
      {Language::Russian, "Line44", 4.4, 4.0, true, 1.1, 1.1, 4.4, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Languages::LanguageName(c.lang) + " " + c.clip + " in " +
                 std::to_string(c.standard) + (c.stretch ? "" : ", not stretched") + " at speed " +
                 std::to_string(c.timeScale));
    Speak(c.lang);
    engine::TimelineAsset timeline;
    auto line = OpenLine(timeline, c.clip, c.standard, c.stretch, c.timeScale);
    const auto playables = timeline.BuildGraph(engine::PlayableGraph(), nullptr);
    ASSERT_FALSE(playables[0].IsNull());
    ASSERT_EQ(line->audio->stream->audio_clips.size(), 1u);
    EXPECT_NEAR(line->audio->stream->audio_clips[0]->length(), c.clipLength, 1e-6);
    EXPECT_NEAR(line->audio->stream->pitch, c.pitch, 1e-6);
    EXPECT_NEAR(line->duration(), c.slot, 1e-6);
    EXPECT_NEAR(line->standard_duration, c.standardAfter, 1e-6);
  }
}

TEST_F(TimelineAudioTest, TheLineIsFoundAgainInTheNewLanguageWhenTheGraphIsBuiltAgain) {
  engine::TimelineAsset timeline;
  auto line = OpenLine(timeline, "hello", 2.0, true);
  timeline.BuildGraph(engine::PlayableGraph(), nullptr);
  EXPECT_NEAR(line->duration(), 2.0, 1e-6);
  Speak(Language::English);
  EXPECT_NEAR(line->duration(), 2.0, 1e-6);  // until the graph is built again
  timeline.BuildGraph(engine::PlayableGraph(), nullptr);
  EXPECT_NEAR(line->audio->stream->audio_clips[0]->length(), 2.4, 1e-6);
  EXPECT_NEAR(line->audio->stream->pitch, 1.15, 1e-6);
  EXPECT_NEAR(line->duration(), 2.4 / 1.15, 1e-6);

  // A name with no clip in either folder leaves the slot at the sequencer's default, silent.
  line->clipName = "Nobody";
  const auto playables = timeline.BuildGraph(engine::PlayableGraph(), nullptr);
  EXPECT_TRUE(playables[0].IsNull());
  EXPECT_TRUE(line->audio->stream->audio_clips.empty());
  EXPECT_EQ(line->duration(), engine::PlayableAsset::kDefaultDuration);
  line->clipName.clear();
  EXPECT_EQ(line->ToString(), "Audio In Resources");
}

TEST_F(TimelineAudioTest, TheTrackPushesItsSettingsIntoItsClipsRequests) {
  auto boom = std::make_shared<AudioPlayClip>();
  boom->clip = engine::AudioClips::Load("Sounds/NonLanguage/Boom");
  boom->audio->stream->Loop(true);
  auto empty = std::make_shared<AudioPlayClip>();
  auto line = std::make_shared<AudioPlayName>();
  line->clipName = "Line44";
  // An asset of the sequencer's own kind, which this track does not play.
  struct OtherAsset : engine::PlayableAsset {
    engine::Playable CreatePlayable(const engine::PlayableGraph&, engine::GameObject*) override {
      return engine::Playable::Null();
    }
    std::string ToString() const override { return "other"; }
  };
  auto mixer = std::make_shared<engine::AudioMixerGroup>();
  auto track = std::make_shared<AudioPlayTrack>();
  track->group = 1;
  track->allowDuplicate = false;
  track->mixerGroup = mixer;
  track->clips = {{.asset = boom, .clipIn = 0.25, .timeScale = 1.5},
                  {.asset = line},
                  {.asset = std::make_shared<OtherAsset>(), .displayName = "kept"},
                  {},
                  {.asset = empty}};
  engine::TimelineAsset timeline;
  timeline.tracks = {track};
  timeline.Open();

  EXPECT_EQ(track->name, "Play VOICE");
  EXPECT_EQ(track->clips[0].displayName, "Clip: Boom");
  EXPECT_EQ(track->clips[1].displayName, "Res: Line44");
  EXPECT_EQ(track->clips[2].displayName, "kept");
  EXPECT_EQ(track->clips[4].displayName, "Audio Clip");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Audio Track: the engine's own audio clips"));
  const Kelvo::Audio::AudioHandler& request = *boom->audio->stream;
  EXPECT_EQ(request.stream_group_id, 1);
  EXPECT_FALSE(request.duplicates_allowed);
  EXPECT_EQ(request.mixer_group, mixer);
  EXPECT_FLOAT_EQ(request.start_time, 0.25f);
  EXPECT_FLOAT_EQ(request.pitch, 1.5f);
  EXPECT_EQ(line->audio->stream->stream_group_id, 1);

  // Clip-in, speed and blending; looping too for a looping request.
  EXPECT_EQ(boom->clipCaps(), 29);
  EXPECT_EQ(line->clipCaps(), 28);
  const auto playables = timeline.BuildGraph(engine::PlayableGraph(true), nullptr);
  EXPECT_TRUE(request.ignore_pause);
  EXPECT_NEAR(boom->duration(), 1.0, 1e-6);
  EXPECT_TRUE(playables[4].IsNull());
  EXPECT_EQ(empty->duration(), engine::PlayableAsset::kDefaultDuration);
  // The playable's copy of the template prepares the very same request.
  const auto* made = dynamic_cast<const AudioPlayBehaviour*>(playables[0].behaviour());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->stream, boom->audio->stream);
  timeline.BuildGraph(engine::PlayableGraph(false), nullptr);
  EXPECT_FALSE(request.ignore_pause);
}

}  // namespace
