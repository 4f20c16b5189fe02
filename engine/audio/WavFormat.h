// The header of a RIFF/WAVE file: what a clip needs (channels, rate, length) without reading
// its samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct WavFormat {
  int channels = 0;
  int frequency = 0;
  int64_t frames = 0;  // samples per channel
};

// The format of the file; none, with the reason in `error`, when it is no readable WAV file.
std::optional<WavFormat> ReadWavFormat(const std::filesystem::path& file, std::string& error);

}  // namespace engine
