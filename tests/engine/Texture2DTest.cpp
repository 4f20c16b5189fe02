// Texture pixels through the image codecs: PNG both ways, JPEG in, refusal of broken bytes and
// of sizes above the limit.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Texture2D;

namespace {

// A 3 x 2 picture with distinct colours and alpha values.
Texture2D Sample() {
  Texture2D texture(3, 2);
  // The 3 x 2 x 4 = 24 bytes run 5, 15, up to 235, all different and within a byte, so a swapped
  // channel, pixel or row would show.
  for (size_t i = 0; i < texture.pixels().size(); ++i)
    texture.pixels()[i] = static_cast<uint8_t>(i * 10 + 5);
  return texture;
}

// One flat colour as JPEG, written by libjpeg itself.
std::vector<uint8_t> FlatJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager must be in place before jpeg_create_compress, which already reports through
  // it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* memory = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one itself and leaves it to the caller to free.
  jpeg_mem_dest(&info, &memory, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Chooses its settings from the input colour space, so that must be set first; the quality comes
  // after, or the defaults would replace it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), {r, g, b});
  // jpeg_write_scanlines advances next_scanline, which ends the loop; the same row serves for the
  // whole picture.
  while (info.next_scanline < info.image_height) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Pointer and size are final once compression has finished, and destroying the compressor
  // doesn't free this buffer, so it is copied and then freed.
  std::vector<uint8_t> bytes(memory, memory + size);
  std::free(memory);
  return bytes;
}

// Overwrites size bytes from at, highest byte first: 4097 in 4 bytes becomes 00 00 10 01. The
// range must already lie inside the vector.
void PutBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes[at + i] = static_cast<uint8_t>(value >> (8 * (size - 1 - i)));
}

// A real 1 x 1 PNG whose header is rewritten to declare another size, with the header's CRC
// made good again so that only the size is wrong.
std::vector<uint8_t> PngDeclaring(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = Texture2D(1, 1).EncodeToPNG();
  // Signature (8), then the header chunk: length (4), "IHDR", width, height, 5 more bytes, CRC.
  PutBigEndian(png, 16, width, 4);
  PutBigEndian(png, 20, height, 4);
  // A PNG chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes from offset
  // 12, with the CRC itself at 12 + 17 = 29. It has to be computed after both sizes are written.
  PutBigEndian(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)), 4);
  return png;
}

// A real 8 x 8 JPEG whose frame header is rewritten to declare another size.
std::vector<uint8_t> JpegDeclaring(uint16_t width, uint16_t height) {
  std::vector<uint8_t> jpeg = FlatJpeg(8, 8, 10, 20, 30);
  // The marker that opens a baseline JPEG frame header.
  const uint8_t frame[] = {0xFF, 0xC0};
  auto at = std::search(jpeg.begin(), jpeg.end(), std::begin(frame), std::end(frame));
  EXPECT_NE(at, jpeg.end());
  // Marker (2), length (2), precision (1), then height and width.
  const size_t start = static_cast<size_t>(at - jpeg.begin());
  // JPEG stores the height before the width, the reverse of PNG. Its header has no checksum, so
  // nothing else needs rewriting.
  PutBigEndian(jpeg, start + 5, height, 2);
  PutBigEndian(jpeg, start + 7, width, 2);
  return jpeg;
}

TEST(Texture2DTest, PngRoundTripKeepsSizeAndEveryPixel) {
  const Texture2D original = Sample();
  const std::vector<uint8_t> png = original.EncodeToPNG();
  ASSERT_FALSE(png.empty());
  // Starts at another size, so loading has to replace the dimensions as well as the pixels.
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
    // JPEG is lossy, so colours may be off by 3 even at quality 100. It carries no alpha, so that
    // byte must be exactly 255.
    EXPECT_NEAR(loaded.pixels()[i], 200, 3);
    EXPECT_NEAR(loaded.pixels()[i + 1], 40, 3);
    EXPECT_NEAR(loaded.pixels()[i + 2], 90, 3);
    EXPECT_EQ(loaded.pixels()[i + 3], 255);
  }
}

TEST(Texture2DTest, BytesThatDoNotDecodeLeaveTheTextureAsItWas) {
  std::vector<uint8_t> png = Sample().EncodeToPNG();
  // The front half still has a valid PNG signature, so it passes for a PNG and fails only in
  // decoding.
  png.resize(png.size() / 2);
  const std::vector<uint8_t> jpegHeaderOnly{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10,
                                            'J',  'F',  'I',  'F',  0x00};
  const std::vector<std::vector<uint8_t>> broken{
      {}, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, png, jpegHeaderOnly};
  for (const auto& bytes : broken) {
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.LoadImage(bytes)) << bytes.size() << " bytes";
    EXPECT_EQ(texture.width(), 2);
    // A new 2 x 2 texture holds 16 zero bytes; finding them again shows that no partial result was
    // written.
    EXPECT_EQ(texture.pixels(), std::vector<uint8_t>(16, 0));
  }
}

TEST(Texture2DTest, AnImageDeclaringASideAboveTheLimitIsRefusedBeforeItsPixelsAreTaken) {
  // Without the limit the first two would ask for 3.6 GB and 17 GB of pixels.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* logged;
  };
  const Case cases[] = {
      {"png 30000 x 30000", PngDeclaring(30000, 30000),
       "Texture2D: the PNG image declares 30000 x 30000 pixels, more than the 4096 x 4096"},
      {"jpeg 65284 x 65496", JpegDeclaring(65284, 65496),
       "Texture2D: the JPEG image declares 65284 x 65496 pixels"},
      {"png one too wide", PngDeclaring(4097, 1), "declares 4097 x 1 pixels"},
      {"jpeg one too tall", JpegDeclaring(1, 4097), "declares 1 x 4097 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The inputs are tiny, so the large size exists only in the header.
    EXPECT_LT(c.bytes.size(), 1000u);
    LogCapture log;
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.LoadImage(c.bytes));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.pixels(), std::vector<uint8_t>(16, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
    // One refusal gives one entry; a second message from the decoder would fail here.
    EXPECT_EQ(log.entries().size(), 1u);
  }
}

TEST(Texture2DTest, ImagesAsLargeAsTheLimitLoad) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int width;
    int height;
  };
  // One side is at the limit and the other is 1, which keeps the pixels to 4 bytes times the
  // limit.
  const Case cases[] = {
      {"png", Texture2D(Texture2D::kMaxSide, 1).EncodeToPNG(), Texture2D::kMaxSide, 1},
      {"jpeg", FlatJpeg(1, Texture2D::kMaxSide, 0, 0, 0), 1, Texture2D::kMaxSide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    Texture2D texture(2, 2);
    ASSERT_TRUE(texture.LoadImage(c.bytes));
    EXPECT_EQ(texture.width(), c.width);
    EXPECT_EQ(texture.height(), c.height);
    EXPECT_TRUE(log.entries().empty());
  }
}

TEST(Texture2DTest, NothingToEncodeGivesNoBytes) {
  EXPECT_TRUE(Texture2D(0, 0).EncodeToPNG().empty());
  Texture2D resized(2, 2);
  // Leaves 15 bytes where 2 x 2 x 4 = 16 are needed; pixels that don't match the size must give no
  // PNG.
  resized.pixels().pop_back();
  EXPECT_TRUE(resized.EncodeToPNG().empty());
}

}  // namespace
