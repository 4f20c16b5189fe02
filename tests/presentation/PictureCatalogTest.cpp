// The picture index: every SVG and PNG under the sprite folder by file stem, with the size each
// is drawn at; names without a picture are reported once.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Texture2D.h"
#include "presentation/PictureCatalog.h"
#include "tests/support/PlayerTest.h"

namespace {

// Each test fills its own temporary folder first and builds the catalog afterwards, because the
// folder is already looked at in the constructor: the missing-folder test finds its warning before
// any name is asked for.
class PictureCatalogTest : public testing_support::PlayerTest {
 protected:
  // Parent folders are created first because an ofstream does not make them. Binary mode keeps PNG
  // bytes from being altered by newline translation.
  void Write(const std::string& relative, const std::string& text) {
    const auto path = folder_.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  testing_support::TempFolder folder_;
};

TEST_F(PictureCatalogTest, SvgSizesComeFromTheirPixelSizeElseTheirViewBox) {
  // Each header isolates one parsing rule. Pixel sizes win over the view box, so "pixels" is 64 by
  // 32 and not 10 by 10. A percentage is no pixel size, so "percent" falls back to 300 by 150. In
  // "stroke" the 4 of stroke-width must not pass for a width. "boxonly" has commas, line breaks
  // and a prolog before its view box.
  struct Case {
    const char* name;
    const char* header;
    float width, height;
  } cases[] = {
      {"plain", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)", 200, 100},
      {"pixels", R"(<svg width='64px' height='32px' viewBox="0 0 10 10">)", 64, 32},
      {"percent", R"(<svg width="100%" height="100%" viewBox="0 0 300 150">)", 300, 150},
      {"boxonly", "<?xml version=\"1.0\"?>\n<!-- a comment -->\n<svg\n viewBox=\"0,0,40,80\">", 40,
       80},
      {"stroke", R"(<svg stroke-width="4" viewBox="0 0 120 90">)", 120, 90},
      {"nosize", R"(<svg xmlns="http://www.w3.org/2000/svg">)", 100, 100},
  };
  for (const Case& c : cases)
    Write(std::string("Board/") + c.name + ".svg", std::string(c.header) + "</svg>");
  presentation::PictureCatalog catalog(folder_.path().string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const presentation::Picture& picture = catalog.Find(c.name);
    EXPECT_TRUE(picture.exists());
    EXPECT_TRUE(picture.svg);
    EXPECT_FLOAT_EQ(picture.width, c.width);
    EXPECT_FLOAT_EQ(picture.height, c.height);
  }
  // With neither size nor view box the picture still exists, at 100 by 100, and the log names its
  // file.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "nosize.svg gives no size"));
}

TEST_F(PictureCatalogTest, PicturesAreFoundByStemAtAnyDepth) {
  engine::Texture2D png(30, 20);
  const std::vector<uint8_t> bytes = png.EncodeToPNG();
  // Encoded PNG data can hold zero bytes, so the string is built from the whole byte range and not
  // from a C string.
  Write("UI/deep/er/coin.png", std::string(bytes.begin(), bytes.end()));
  Write("Characters/hero.svg", R"(<svg width="150" height="200"></svg>)");
  Write("Characters/notes.txt", "not a picture");
  // Two files with one stem: the first by path is drawn, and the clash is reported.
  Write("A/twin.svg", R"(<svg width="10" height="10"></svg>)");
  Write("B/twin.svg", R"(<svg width="20" height="20"></svg>)");
  presentation::PictureCatalog catalog(folder_.path().string());

  const presentation::Picture& coin = catalog.Find("coin");
  EXPECT_FALSE(coin.svg);
  EXPECT_FLOAT_EQ(coin.width, 30);
  EXPECT_FLOAT_EQ(coin.height, 20);
  EXPECT_NE(catalog.Lookup("hero"), nullptr);
  EXPECT_EQ(catalog.Lookup("notes"), nullptr);
  EXPECT_FLOAT_EQ(catalog.Find("twin").width, 10);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "same name"));
}

TEST_F(PictureCatalogTest, ANameWithoutAPictureIsReportedOnceAndDrawnAUnitSquare) {
  presentation::PictureCatalog catalog(folder_.path().string());
  EXPECT_EQ(catalog.Lookup("ghost"), nullptr);
  const presentation::Picture& first = catalog.Find("ghost");
  const presentation::Picture& again = catalog.Find("ghost");
  EXPECT_EQ(&first, &again);
  EXPECT_FALSE(first.exists());
  EXPECT_FLOAT_EQ(first.width, presentation::PictureCatalog::kPixelsPerUnit);
  EXPECT_EQ(log_.Count("'ghost'"), 1);
  EXPECT_EQ(catalog.Lookup("ghost"), nullptr) << "a stand-in is not a picture";
}

TEST_F(PictureCatalogTest, AMissingFolderLeavesEveryNameWithoutAPicture) {
  presentation::PictureCatalog catalog((folder_.path() / "nowhere").string());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "no sprite folder"));
  EXPECT_FALSE(catalog.Find("anything").exists());
}

}  // namespace
