// Texture pixels through the image codecs: PNG both ways, JPEG in, refusal of broken bytes.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/render/Texture2D.h"

using engine::Texture2D;

namespace {

// A 3 x 2 picture with distinct colours and alpha values.
Texture2D Sample() {
  Texture2D texture(3, 2);
  for (size_t i = 0; i < texture.pixels().size(); ++i)
    texture.pixels()[i] = static_cast<uint8_t>(i * 10 + 5);
  return texture;
}

// One flat colour as JPEG, written by libjpeg itself.
std::vector<uint8_t> FlatJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* memory = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &memory, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), {r, g, b});
  while (info.next_scanline < info.image_height) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> bytes(memory, memory + size);
  std::free(memory);
  return bytes;
}

TEST(Texture2DTest, PngRoundTripKeepsSizeAndEveryPixel) {
  const Texture2D original = Sample();
  const std::vector<uint8_t> png = original.EncodeToPNG();
  ASSERT_FALSE(png.empty());
  Texture2D loaded(2, 2);
  ASSERT_TRUE(loaded.LoadImage(png));
  EXPECT_EQ(loaded.width(), 3);
  EXPECT_EQ(loaded.height(), 2);
  EXPECT_EQ(loaded.pixels(), original.pixels());
}

TEST(Texture2DTest, JpegDecodesToOpaqueRgba) {
  Texture2D loaded(2, 2);
  ASSERT_TRUE(loaded.LoadImage(FlatJpeg(16, 8, 200, 40, 90)));
  EXPECT_EQ(loaded.width(), 16);
  EXPECT_EQ(loaded.height(), 8);
  ASSERT_EQ(loaded.pixels().size(), 16u * 8u * 4u);
  for (size_t i = 0; i < loaded.pixels().size(); i += 4) {
    EXPECT_NEAR(loaded.pixels()[i], 200, 3);
    EXPECT_NEAR(loaded.pixels()[i + 1], 40, 3);
    EXPECT_NEAR(loaded.pixels()[i + 2], 90, 3);
    EXPECT_EQ(loaded.pixels()[i + 3], 255);
  }
}

TEST(Texture2DTest, BytesThatDoNotDecodeLeaveTheTextureAsItWas) {
  std::vector<uint8_t> png = Sample().EncodeToPNG();
  png.resize(png.size() / 2);
  const std::vector<uint8_t> jpegHeaderOnly{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10,
                                            'J',  'F',  'I',  'F',  0x00};
  const std::vector<std::vector<uint8_t>> broken{
      {}, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, png, jpegHeaderOnly};
  for (const auto& bytes : broken) {
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.LoadImage(bytes)) << bytes.size() << " bytes";
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.pixels(), std::vector<uint8_t>(16, 0));
  }
}

TEST(Texture2DTest, NothingToEncodeGivesNoBytes) {
  EXPECT_TRUE(Texture2D(0, 0).EncodeToPNG().empty());
  Texture2D resized(2, 2);
  resized.pixels().pop_back();
  EXPECT_TRUE(resized.EncodeToPNG().empty());
}

}  // namespace
