// Writes a seed corpus for the image decoder's fuzz target: a few tiny PNG files in the pixel
// formats libpng reads differently, and baseline, grey and progressive JPEG files.
#include <png.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The bytes depend only on the index, so each run gives the same seeds: 11, 48, 85 and so on,
// wrapping at 256, so that index 7 gives 270 - 256 = 14.
std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  return bytes;
}

// Encodes through libpng's simplified API in two passes, one to learn the size and one to write. A
// failure of either returns an empty vector, which main reports.
std::vector<uint8_t> Png(int width, int height, png_uint_32 format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  // Set before the map's size is computed from it: four RGB entries take 12 bytes, and a format
  // without a map takes none.
  image.colormap_entries = format & PNG_FORMAT_FLAG_COLORMAP ? 4 : 0;
  const std::vector<uint8_t> pixels = Pattern(PNG_IMAGE_SIZE(image));
  const std::vector<uint8_t> colormap = Pattern(PNG_IMAGE_COLORMAP_SIZE(image));
  png_alloc_size_t size = 0;
  // Colour-mapped pixels index the map, so they must stay below its four entries.
  std::vector<uint8_t> indices = pixels;
  if (format & PNG_FORMAT_FLAG_COLORMAP)
    for (uint8_t& index : indices) index %= 4;
  const void* map = colormap.empty() ? nullptr : colormap.data();
  // With a null buffer libpng only reports the size needed. The zero before the pixels keeps
  // linear input at 16 bits, and the one after them means tightly packed rows.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, indices.data(), 0, map)) return {};
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, indices.data(), 0, map)) return {};
  bytes.resize(size);
  return bytes;
}

// The standard error manager ends the process on a fatal libjpeg error, so unlike Png this has no
// failure return.
std::vector<uint8_t> Jpeg(int width, int height, int components, bool progressive) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* memory = nullptr;
  unsigned long size = 0;
  // Starting from a null buffer, libjpeg allocates the memory itself and leaves it to the caller
  // to free.
  jpeg_mem_dest(&info, &memory, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults are derived from the input colour space, so that is set first; quality and
  // progression come after, or the defaults would overwrite them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 50, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> pixels = Pattern(size_t(width) * size_t(height) * size_t(components));
  // Each write advances next_scanline, which ends the loop. At 16 pixels of 3 components a row is
  // 48 bytes, so row 2 starts at byte 96.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = pixels.data() + size_t(info.next_scanline) * size_t(width * components);
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Finishing flushes the last data and settles `memory` and `size`, so the copy is made only
  // afterwards.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> bytes(memory, memory + size);
  std::free(memory);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: image_seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  // All seeds are encoded before the first is written. The 9 by 17 picture is no multiple of 8
  // either way, so its edge blocks are only partly filled.
  const std::pair<const char*, std::vector<uint8_t>> seeds[] = {
      {"rgba.png", Png(3, 2, PNG_FORMAT_RGBA)},
      {"grey.png", Png(5, 1, PNG_FORMAT_GRAY)},
      {"linear16.png", Png(2, 2, PNG_FORMAT_LINEAR_RGB_ALPHA)},
      {"colormap.png", Png(4, 3, PNG_FORMAT_RGB_COLORMAP)},
      {"rgb.jpg", Jpeg(16, 8, 3, false)},
      {"grey.jpg", Jpeg(8, 8, 1, false)},
      {"progressive.jpg", Jpeg(9, 17, 3, true)},
  };
  for (const auto& [name, bytes] : seeds) {
    // Stops at the first failure; seeds already written stay in the folder.
    if (bytes.empty()) {
      std::cerr << "image_seeds: " << name << " could not be encoded\n";
      return 1;
    }
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "image_seeds: cannot write " << (folder / name).string() << "\n";
      return 1;
    }
  }
  return 0;
}
