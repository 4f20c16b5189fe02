/*
 * Walks the chunks of a RIFF/WAVE file to find its channels, rate and frame count without loading
 * samples. The file header is checked first; the loop then runs until a format and a data chunk
 * have both been met, in either order. Only after that is the data size divided by the frame size.
 * Each failure puts its reason in the caller's error text and returns nothing.
 */
#include "engine/audio/WavFormat.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Encodings whose data chunk holds whole frames of blockAlign bytes: integer PCM, float PCM
// and the extensible header that wraps either.
constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// The top byte is widened to unsigned before its shift; as a plain int, 0x80 << 24 would not fit.
uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

std::optional<WavFormat> ReadWavFormat(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const auto fileSize = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) {
    error = "it cannot be opened";
    return std::nullopt;
  }
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    error = "no RIFF/WAVE header";
    return std::nullopt;
  }
  std::optional<WavFormat> format;
  uint16_t blockAlign = 0;
  std::optional<uint64_t> dataBytes;
  unsigned char chunk[8];
  // A failed read at the end of the file just ends the loop; the check below it then names the
  // missing chunk.
  while ((!format || !dataBytes) && in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
    const uint32_t size = Le32(chunk + 4);
    // The position just after the 8-byte chunk header. The seek to the next chunk counts from
    // here, however much of this one was read: a chunk of size 5 starting at 44 leads to 50.
    const uint64_t start = static_cast<uint64_t>(in.tellg());
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) {
        error = "its format chunk is cut short";
        return std::nullopt;
      }
      const uint16_t encoding = Le16(fmt);
      if (encoding != kPcm && encoding != kFloat && encoding != kExtensible) {
        error = "encoding " + std::to_string(encoding) + " is not PCM";
        return std::nullopt;
      }
      format = WavFormat{.channels = Le16(fmt + 2), .frequency = static_cast<int>(Le32(fmt + 4))};
      blockAlign = Le16(fmt + 12);
      // A frame size of 0 must be refused here because the frame count divides by it.
      if (format->channels == 0 || format->frequency <= 0 || blockAlign == 0) {
        error = "its format chunk gives no channels, rate or frame size";
        return std::nullopt;
      }
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Recorders that never finished a file leave a size larger than what is there.
      dataBytes = std::min<uint64_t>(size, fileSize > start ? fileSize - start : 0);
    }
    // Chunks are padded to an even size.
    in.seekg(static_cast<std::streamoff>(start + size + (size & 1)));
  }
  if (!format || !dataBytes) {
    error = format ? "it has no data chunk" : "it has no format chunk";
    return std::nullopt;
  }
  // Stereo at 16 bits has 4-byte frames, so 176400 data bytes give 44100 frames. An incomplete
  // last frame is dropped by the integer division.
  format->frames = static_cast<int64_t>(*dataBytes / blockAlign);
  return format;
}

}  // namespace engine
