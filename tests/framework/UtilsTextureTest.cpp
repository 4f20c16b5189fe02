// Image files for the promotion icons: loading into a trilinear RGBA32 texture, caching as PNG
// under the alias's icon path, and the logged failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Application.h"
#include "framework/utils/ConstSettings.h"
#include "framework/utils/Texture2DUtils.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;
using engine::Texture2D;

namespace {

class UtilsTextureTest : public testing_support::PlayerTest {
 protected:
  // Fills the bytes with 255, 254, 253 and so on. Neighbouring values differ, alpha included, so
  // swapped channels, flipped rows or a lost alpha would break the pixel comparison.
  static Texture2D Icon() {
    Texture2D icon(4, 3);
    for (size_t i = 0; i < icon.pixels().size(); ++i)
      icon.pixels()[i] = static_cast<uint8_t>(255 - i);
    return icon;
  }
  // Writes raw bytes into the player's data folder and returns the full path. The temporary stream
  // closes within the statement, so the file is complete when the path is used.
  std::string File(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = (data_.path() / name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }
};

TEST_F(UtilsTextureTest, CachedIconLoadsBackAsTheSamePicture) {
  const Texture2D icon = Icon();
  // The alias has a part after the slash, yet the file is found below under the name without it,
  // so both forms share one cached icon.
  Texture2DUtils::CacheLikeIconFor("com.other.app/page", icon);
  const std::optional<std::string> path = ConstSettings::GetStorageIconPath("com.other.app");
  // The empty optional is tested first, since *path may only be read when a path was given.
  ASSERT_TRUE(path && std::filesystem::exists(*path));

  std::shared_ptr<Texture2D> loaded;
  ASSERT_TRUE(Texture2DUtils::TryLoad(*path, loaded));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width(), 4);
  EXPECT_EQ(loaded->height(), 3);
  EXPECT_EQ(loaded->pixels(), icon.pixels());
  EXPECT_EQ(loaded->filterMode, engine::FilterMode::Trilinear);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(UtilsTextureTest, AFileThatIsMissingOrNoImageGivesFalseAndNone) {
  const std::string broken =
      File("broken.png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3});
  const std::string text = File("text.png", {'h', 'e', 'l', 'l', 'o'});
  for (const std::string& path : {broken, text, (data_.path() / "missing.png").string()}) {
    SCOPED_TRACE(path);
    log_.Clear();
    // Begins with a real texture so that the check for null proves the failed load cleared it, not
    // that it was empty all along.
    auto texture = std::make_shared<Texture2D>(1, 1);
    EXPECT_FALSE(Texture2DUtils::TryLoad(path, texture));
    EXPECT_FALSE(texture);
    EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Read texture"));
  }
}

TEST_F(UtilsTextureTest, AnIconThatCannotBeWrittenIsLogged) {
  const std::optional<std::string> path = ConstSettings::GetStorageIconPath("com.other.app");
  ASSERT_TRUE(path);
  // create_directory makes just the last level, so this relies on the parent folder being there
  // once the path has been obtained.
  std::filesystem::create_directory(*path);  // a folder where the file should go
  Texture2DUtils::CacheLikeIconFor("com.other.app", Icon());
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Save Icon."));
}

TEST_F(UtilsTextureTest, NoIconPathMeansNothingIsWritten) {
  // A plain file takes the name of the folder the icons belong in, so no path can be made. The
  // work then stops at that step, which is why the message about saving must not appear.
  std::ofstream(engine::Application::persistentDataPath() + "/KelvoPromo") << "in the way";
  Texture2DUtils::CacheLikeIconFor("com.other.app", Icon());
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Create storage icon"));
  EXPECT_FALSE(log_.Contains("Save Icon."));
}

}  // namespace
