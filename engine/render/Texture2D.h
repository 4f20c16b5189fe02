// A picture in memory: RGBA32 pixels that PNG or JPEG bytes decode into and PNG bytes encode from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture2D {
 public:
  // The widest and tallest picture LoadImage accepts. Pictures of this system are icons and
  // screens far below it, and it is the texture size phone GPUs take; at 4 bytes a pixel it
  // caps one load at 64 MiB, where a small file declaring a huge size would otherwise make the
  // decoder ask for gigabytes.
  static constexpr int kMaxSide = 4096;

  // Every pixel transparent black.
  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Four bytes (R, G, B, A) per pixel, rows from the top, width * height * 4 in all.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() { return pixels_; }

  // Decodes PNG or JPEG bytes, replacing size and pixels; false (texture unchanged) when the
  // bytes are neither, do not decode, or declare a side above kMaxSide (refused, and logged,
  // before any pixel memory is taken).
  bool LoadImage(std::span<const uint8_t> data);
  // The pixels as PNG bytes; empty for an empty texture, a pixel vector of the wrong size or an
  // encoder failure.
  std::vector<uint8_t> EncodeToPNG() const;

  FilterMode filterMode = FilterMode::Bilinear;

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
