// Clips from the resource folder: WAV headers, clip manifests, folders merged, and the shipped
// manifests.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/storage/Resources.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Builds small WAV files and JSON clip manifests in a temporary resource folder, loads them
// through AudioClips and checks both the clips returned and the messages logged. A WavShape
// describes a file, Wav turns it into bytes, and Write stores them under the folder the Player was
// started with. A folder is read once per Player, so a test writes its files before the first load
// from that folder. The last test starts a Player on the default assets instead and checks the
// real manifests.
struct WavShape {
  uint16_t encoding = 1;
  uint16_t channels = 1;
  uint32_t rate = 44100;
  uint16_t bits = 16;
  uint32_t frames = 0;
  bool oddChunkBeforeData = false;  // a padded chunk the reader must step over
};

// Lowest byte first, as RIFF stores its numbers: Le(44100, 4) gives 44 AC 00 00 in hex, and
// Le(0xFFFE, 2) gives FE FF.
std::string Le(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// The layout without the odd chunk is fixed, and the broken-file test relies on its offsets:
// format size at 16, encoding at 20, channels at 22, rate at 24, the data chunk at 36 and samples
// from 44.
std::string Wav(const WavShape& w) {
  // Bytes for one frame across all channels: 2 channels of 32 bits give 8.
  const uint16_t blockAlign = uint16_t(w.channels * w.bits / 8);
  std::string body = "WAVE";
  body += "fmt " + Le(16, 4) + Le(w.encoding, 2) + Le(w.channels, 2) + Le(w.rate, 4) +
          Le(w.rate * blockAlign, 4) + Le(blockAlign, 2) + Le(w.bits, 2);
  // RIFF chunks start on even offsets. The size says 3 and leaves out the pad byte, so a reader
  // that skips just 3 bytes lands one short of the data chunk.
  if (w.oddChunkBeforeData) body += "LIST" + Le(3, 4) + "abc" + std::string(1, '\0');
  const uint32_t dataBytes = w.frames * blockAlign;
  body += "data" + Le(dataBytes, 4) + std::string(dataBytes, '\0');
  // The outer size counts everything after itself, "WAVE" included, so it can only be written once
  // the body is complete.
  return "RIFF" + Le(uint32_t(body.size()), 4) + body;
}

class AudioClipTest : public testing_support::PlayerTest {
 protected:
  // Members are constructed before this body runs, so assets_ already has its path here.
  AudioClipTest() { StartPlayer({.assetsDir = assets_.path().string()}); }
  void Write(const std::string& relative, const std::string& bytes) {
    // Load paths are relative to Resources and carry no extension: "Sounds/Wav/mono" is written as
    // Resources/Sounds/Wav/mono.wav.
    auto path = assets_.path() / "Resources" / relative;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps sample and header bytes from being translated as line ends. The temporary
    // stream closes at the end of the statement, so the file is complete when Write returns.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::vector<std::string> Names(const std::vector<ClipHandle>& clips) {
    std::vector<std::string> names;
    for (const auto& clip : clips) names.push_back(clip->name());
    return names;
  }
  testing_support::TempFolder assets_;
};

TEST_F(AudioClipTest, WavHeadersGiveChannelsRateAndLength) {
  struct Case {
    const char* name;
    WavShape shape;
    float length;
  };
  // Length is frames over rate, whatever the channels or bits: 120000 / 48000 is 2.5 s and 1000 /
  // 8000 is 0.125 s.
  const Case cases[] = {
      {"mono", {.frames = 44100}, 1.0f},
      {"stereo", {.channels = 2, .rate = 22050, .frames = 11025}, 0.5f},
      {"float", {.encoding = 3, .channels = 2, .rate = 48000, .bits = 32, .frames = 120000}, 2.5f},
      {"extensible", {.encoding = 0xFFFE, .rate = 8000, .bits = 8, .frames = 1000}, 0.125f},
      {"padded", {.rate = 44100, .frames = 12345, .oddChunkBeforeData = true}, 12345.0f / 44100},
  };
  // All files are written before any load, because the first load reads the whole folder.
  for (const auto& c : cases) Write(std::string("Sounds/Wav/") + c.name + ".wav", Wav(c.shape));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClipHandle clip = AudioClips::Load(std::string("Sounds/Wav/") + c.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_FLOAT_EQ(clip->length(), c.length);
    EXPECT_EQ(clip->channels(), c.shape.channels);
    EXPECT_EQ(clip->frequency(), int(c.shape.rate));
    // Samples are counted per channel: the stereo case expects 11025, not 22050.
    EXPECT_EQ(clip->samples(), int(c.shape.frames));
  }
  // Stepping over an unknown chunk or reading the extensible encoding must not log anything
  // either.
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(AudioClipTest, BrokenWavFilesAreLoggedAndSkipped) {
  const std::string good = Wav({.frames = 100});
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  std::string adpcm = good;
  // Offset 20 is the low byte of the encoding, so 1 becomes 2.
  adpcm[20] = 2;
  std::string noChannels = good;
  // Offset 22 is the low byte of the channel count; the high byte is already 0, so the count
  // becomes 0.
  noChannels[22] = 0;
  // Each case breaks one thing. The first 36 bytes end right after the format chunk, so no data
  // chunk follows; the first 28 hold only 8 of the 16 format bytes announced.
  const Case cases[] = {
      {"empty", "", "no RIFF/WAVE header"},
      {"text", "RIFF....AVI LIST", "no RIFF/WAVE header"},
      {"adpcm", adpcm, "encoding 2 is not PCM"},
      {"silent", noChannels, "its format chunk gives no channels, rate or frame size"},
      {"headless", good.substr(0, 36), "it has no data chunk"},
      {"cut", good.substr(0, 28), "its format chunk is cut short"},
  };
  for (const auto& c : cases) Write(std::string("Sounds/Bad/") + c.name + ".wav", c.bytes);
  // A manifest entry stands in for a broken file of its name.
  Write("Sounds/Bad/clips.json", R"({"clips": [{"name": "adpcm", "length": 3}]})");
  EXPECT_EQ(Names(AudioClips::LoadAll("Sounds/Bad")), std::vector<std::string>{"adpcm"});
  EXPECT_FLOAT_EQ(AudioClips::Load("Sounds/Bad/adpcm")->length(), 3.0f);
  EXPECT_FALSE(AudioClips::Load("Sounds/Bad/empty"));
  // All six files are reported, including adpcm, whose manifest entry still supplies a clip.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, std::string("AudioClips: Sounds/Bad/") + c.name +
                                                   ".wav is not a readable WAV file (" + c.reason));
  }
  // The folder is read once: no second round of errors.
  EXPECT_EQ(log_.Count("is not a readable WAV file"), 6);
}

TEST_F(AudioClipTest, ManifestEntriesAndWavFilesMergeByName) {
  // 22050 frames at 44100 Hz last 0.5 s, far from the 9 s the manifest claims, so the length shows
  // which source won.
  Write("Sounds/Mixed/Ahoy.wav", Wav({.channels = 2, .frames = 22050}));
  Write("Sounds/Mixed/clips.json", R"({"clips": [
      {"name": "Zebra", "length": 1.25},
      {"name": "Ahoy", "length": 9},
      {"name": "Bell", "length": 2, "channels": 2},
      {"name": "Bell", "length": 7},
      {"name": "", "length": 1},
      {"name": "Mute", "length": 0},
      {"length": 1}]})");
  // Lies in a subfolder, and the LoadAll below must not return it: loading a folder does not
  // descend.
  Write("Sounds/Mixed/Sub/Deep.wav", Wav({.frames = 10}));

  // The first Bell entry has length 2 and the second 7, so 2 shows that the first one stays.
  ClipHandle bell = AudioClips::Load("Sounds/Mixed/Bell");
  ASSERT_TRUE(bell);
  EXPECT_FLOAT_EQ(bell->length(), 2.0f);
  EXPECT_EQ(bell->channels(), 2);
  // An entry without a channel count is mono.
  EXPECT_EQ(AudioClips::Load("Sounds/Mixed/Zebra")->channels(), 1);
  // The WAV file is the real sound and wins over the entry of its name.
  EXPECT_FLOAT_EQ(AudioClips::Load("Sounds/Mixed/Ahoy")->length(), 0.5f);
  EXPECT_EQ(AudioClips::Load("Sounds/Mixed/Ahoy")->file(),
            (assets_.path() / "Resources/Sounds/Mixed/Ahoy.wav").string());
  EXPECT_EQ(bell->file(), "") << "known only by its length";
  // Names are case-sensitive.
  EXPECT_FALSE(AudioClips::Load("Sounds/Mixed/bell"));
  EXPECT_FALSE(AudioClips::Load("Sounds/Mixed/Mute"));
  EXPECT_FALSE(AudioClips::Load("Sounds/Elsewhere/Bell"));

  // The trailing slash makes no difference, and clips come sorted by name although the manifest
  // lists Zebra first.
  auto all = AudioClips::LoadAll("Sounds/Mixed/");
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Ahoy", "Bell", "Zebra"}));
  // Both ways of loading share one clip object per name while the Player lives.
  EXPECT_EQ(all[1], bell);
  EXPECT_EQ(AudioClips::Load("Sounds/Mixed/Bell"), bell);
  EXPECT_TRUE(AudioClips::LoadAll("Sounds/Nowhere").empty());
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Sounds/Mixed/clips lists \"Bell\" twice; the first stays"));
  // The three are the empty name, the zero length and the entry without a name.
  EXPECT_EQ(log_.Count("of Sounds/Mixed/clips needs a name, a positive length"), 3);

  // A new Player reads the folder afresh.
  StartPlayer({.assetsDir = assets_.path().string()});
  // bell still holds the old clip, so the new one cannot reuse its address and the comparison is
  // sound.
  EXPECT_NE(AudioClips::Load("Sounds/Mixed/Bell"), bell);
}

// The first manifest is cut off and fails as JSON; the second parses but has the key "clip", so a
// different layer reports it.
TEST_F(AudioClipTest, BrokenManifestIsLoggedAndGivesNoClips) {
  Write("Sounds/A/clips.json", R"({"clips": [)");
  Write("Sounds/B/clips.json", R"({"clip": []})");
  EXPECT_TRUE(AudioClips::LoadAll("Sounds/A").empty());
  EXPECT_TRUE(AudioClips::LoadAll("Sounds/B").empty());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Resources: Sounds/A/clips is not valid JSON"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "AudioClips: Sounds/B/clips has no \"clips\" list"));
}

// The shipped resource folder: every manifest parses, lengths are positive and names unique,
// every language has the same voice lines, and the names the game plays are there.
TEST_F(AudioClipTest, ShippedManifestsHoldEveryClipTheGamePlays) {
  StartPlayer();
  const std::filesystem::path sounds = std::filesystem::path(Resources::root()) / "Sounds";
  int manifests = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sounds)) {
    if (entry.path().filename() != "clips.json") continue;
    ++manifests;
    SCOPED_TRACE(entry.path().string());
    // parse and at throw on malformed text or a missing key, which fails the test.
    nlohmann::json json = nlohmann::json::parse(std::ifstream(entry.path()));
    std::set<std::string> names;
    for (const auto& clip : json.at("clips")) {
      EXPECT_GT(clip.at("length").get<double>(), 0);
      EXPECT_TRUE(names.insert(clip.at("name").get<std::string>()).second) << clip.at("name");
    }
    const std::string folder = std::filesystem::relative(entry.path().parent_path(), Resources::root()).string();
    // A WAV file whose name the manifest lacks would make this count larger.
    EXPECT_EQ(AudioClips::LoadAll(folder).size(), names.size());
  }
  // Without this, a walk that met no manifest would pass with nothing checked.
  EXPECT_EQ(manifests, 4);
  EXPECT_TRUE(log_.entries().empty());

  std::vector<std::string> voices;
  for (int n = 1; n <= 43; ++n) voices.push_back("hp - " + std::to_string(n));
  for (int n = 1; n <= 18; ++n) voices.push_back("pr - " + std::to_string(n));
  for (const char* language : {"English", "Russian", "Chinese"}) {
    SCOPED_TRACE(language);
    std::set<std::string> names;
    for (const auto& clip : AudioClips::LoadAll(std::string("Sounds/MultiLanguage/") + language + "/"))
      names.insert(clip->name());
    // Comparing whole sets catches extra lines as well as missing ones among the 61 names.
    EXPECT_EQ(names, std::set<std::string>(voices.begin(), voices.end()));
  }
  for (const char* effect : {"Button - Click", "GameBackground", "ocean", "Sea Loop", "tadam6", "Coins-1",
                             "Coins-2", "Coins-3", "Monetka", "Kopanie", "Sbor Lopat", "Explode Box",
                             "Explode Chain of Box", "Shoot", "Shoot_whistle", "Shoot_whistle_short", "Salut",
                             "rope_board", "explode_rock", "water_splash", "stone_fall", "drop_sand",
                             "running_sand", "water_creek", "Night_crickets"})
    EXPECT_TRUE(AudioClips::Load(std::string("Sounds/NonLanguage/") + effect)) << effect;
}

}  // namespace
