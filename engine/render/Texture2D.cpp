// Texture pixels with PNG (libpng's simplified interface) and JPEG (libjpeg) coding.
#include "engine/render/Texture2D.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr size_t kChannels = 4;

bool IsPng(std::span<const uint8_t> data) {
  return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

bool IsJpeg(std::span<const uint8_t> data) {
  return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// The declared size, read from the header, is checked before the decoder sizes any buffer.
bool WithinLimit(const char* kind, unsigned width, unsigned height) {
  constexpr unsigned kMax = Texture2D::kMaxSide;
  if (width <= kMax && height <= kMax) return true;
  Log::Error(std::string("Texture2D: the ") + kind + " image declares " + std::to_string(width) +
             " x " + std::to_string(height) + " pixels, more than the " + std::to_string(kMax) +
             " x " + std::to_string(kMax) + " a texture may have; it is not loaded");
  return false;
}

bool DecodePng(std::span<const uint8_t> data, int& width, int& height, std::vector<uint8_t>& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // On failure the simplified interface releases the image itself.
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return false;
  if (!WithinLimit("PNG", image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return false;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  out = std::move(pixels);
  return true;
}

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back into
// DecodeJpeg instead of letting the library abort the process.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void JpegErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Warnings of a damaged but readable file are not worth a line on stderr.
void JpegQuiet(j_common_ptr) {}

// Every object touched after setjmp lives outside this frame or is reached only by address, so
// the jump back leaves nothing indeterminate that is used afterwards.
bool DecodeJpeg(std::span<const uint8_t> data, int& width, int& height, std::vector<uint8_t>& out) {
  jpeg_decompress_struct info{};
  JpegErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JpegErrorExit;
  errors.base.output_message = JpegQuiet;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  if (!WithinLimit("JPEG", info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;  // opaque alpha, as RGBA32 wants
  jpeg_start_decompress(&info);
  const size_t stride = size_t{info.output_width} * kChannels;
  out.assign(stride * info.output_height, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.data() + size_t{info.output_scanline} * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(size_t(width_) * size_t(height_) * kChannels, 0) {}

bool Texture2D::LoadImage(std::span<const uint8_t> data) {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  const bool decoded = IsPng(data)    ? DecodePng(data, width, height, pixels)
                       : IsJpeg(data) ? DecodeJpeg(data, width, height, pixels)
                                      : false;
  if (!decoded) return false;
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  // The pixel vector is open to callers; a resized one would make libpng read past its end.
  if (width_ == 0 || height_ == 0 || pixels_.size() != size_t(width_) * size_t(height_) * kChannels)
    return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first call only measures.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) return {};
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr))
    return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace engine
