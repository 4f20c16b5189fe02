// A sound clip: a name and a length. Clips come from WAV files in the resource folder or from a
// clip manifest there that lists names and lengths only (voice lines of many languages need not
// ship as sound): "clips.json" in the clips' folder, {"clips": [{"name": "...", "length": 1.25}]},
// with an optional "channels" (1 when left out).
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, float length, int channels = 1, int frequency = 44100,
            std::string file = {})
      : name_(std::move(name)),
        length_(length),
        channels_(channels),
        frequency_(frequency),
        file_(std::move(file)) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Rounded: a length read from a file as frames / rate gives back the frame count.
  int samples() const { return static_cast<int>(std::lround(double(length_) * frequency_)); }
  // The WAV file that holds its sound; empty for a clip known only by its manifest length.
  const std::string& file() const { return file_; }

 private:
  std::string name_;
  float length_;
  int channels_;
  int frequency_;
  std::string file_;
};

using ClipHandle = std::shared_ptr<AudioClip>;

class AudioClips {
 public:
  // A clip by resource path without extension ("Sounds/NonLanguage/Button - Click"): the WAV
  // file at that path, else the manifest entry of that name in the path's folder. None when
  // neither exists. The same path gives the same clip object while the Player runs. Names are
  // exact (case included).
  static ClipHandle Load(const std::string& path);
  // Every clip of a folder, not of its subfolders (WAV files and manifest entries; a WAV file
  // wins over an entry of its name), in name order. A trailing "/" is allowed.
  static std::vector<ClipHandle> LoadAll(const std::string& folder);
};

}  // namespace engine
