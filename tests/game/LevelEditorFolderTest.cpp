// The levels folder of edited levels on real files: the game reads a level there before the
// shipped one, the editor writes only there, and no file name or link leads out of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/storage/Resources.h"
#include "game/levels/JsonLvl.h"
#include "game/levels/LevelsFolder.h"
#include "tests/support/PlayerTest.h"

namespace {

class LevelEditorFolderTest : public testing_support::PlayerTest {
 protected:
  // Missing parent folders are made first. The temporary stream closes at the end of its
  // statement, so a read that follows sees the whole text, and a second Put replaces the first.
  static void Put(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  testing_support::TempFolder elsewhere_;
};

TEST_F(LevelEditorFolderTest, TheFolderIsUnderTheDataFolderUnlessOneIsNamed) {
  EXPECT_EQ(LevelsFolder::Path(), std::filesystem::path(engine::Application::persistentDataPath()) /
                                      "Resources" / "Levels");
  LevelsFolder::Use(elsewhere_.path().string());
  EXPECT_EQ(LevelsFolder::Path(), elsewhere_.path());
  // The folder named through Use lasts as long as the player. Without this reset one test's folder
  // would carry over into the next.
  RestartPlayer();
  EXPECT_NE(LevelsFolder::Path(), elsewhere_.path()) << "each new player starts at the default";
}

TEST_F(LevelEditorFolderTest, AnEditedLevelIsReadBeforeTheShippedOne) {
  // This is a copy taken before any edit exists, kept to compare with at the end.
  const LvlData shipped = *JsonLvl::ReadLevel(3, true);
  Put(LevelsFolder::Path() / "3$2.json", R"({"offset":9,"sixeField":{"x":1,"y":1}})");
  EXPECT_EQ(JsonLvl::ReadLevel(3, true)->offset, 9);
  // With the flag clear the name is "3.json", which was not written here, so the shipped level is
  // read.
  EXPECT_NE(JsonLvl::ReadLevel(3, false)->offset, 9) << "the other variant's file is its own";
  Put(LevelsFolder::Path() / "3$2.json", "{broken");
  EXPECT_FALSE(JsonLvl::ReadLevel(3, true)) << "a broken edit is not passed over silently";
  // With the edit gone, the next read gives the shipped level again, so neither the edit nor its
  // failure is remembered between reads.
  std::filesystem::remove(LevelsFolder::Path() / "3$2.json");
  EXPECT_EQ(JsonLvl::ReadLevel(3, true), shipped);
}

TEST_F(LevelEditorFolderTest, WritingGoesIntoTheFolderAndNowhereElse) {
  LevelsFolder::Use(elsewhere_.path().string());
  LvlData lvl;
  lvl.offset = 75;
  ASSERT_TRUE(JsonLvl::WriteLevel(lvl, 31, true));
  EXPECT_TRUE(std::filesystem::exists(elsewhere_.path() / "31$2.json"));
  // The check on the resource root shows that the write did not also land beside the shipped
  // levels.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(engine::Resources::root()) / "Levels" /
                                       "31$2.json"));
  EXPECT_EQ(JsonLvl::ReadLevel(31, true), lvl);
}

TEST_F(LevelEditorFolderTest, NoNameOrLinkLeadsOutOfTheFolder) {
  // The folder has to exist before the link is made in it further down.
  std::filesystem::create_directories(LevelsFolder::Path());
  // A plain file name is accepted, even with a minus sign. Anything with a folder part is refused,
  // and "a/7.json" shows that this holds even where the path would stay below the folder. An empty
  // name, "." and ".." name no file.
  const struct {
    std::string name;
    bool inside;
  } cases[] = {
      {"7.json", true},       {"-7$2.json", true}, {"../7.json", false}, {"a/7.json", false},
      {"/etc/passwd", false}, {"..", false},       {".", false},         {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = LevelsFolder::File(c.name);
    EXPECT_EQ(file.has_value(), c.inside);
    if (file) {
      // Both sides are compared in resolved form, because the path of the temporary folder may
      // itself pass through links.
      EXPECT_EQ(file->parent_path(), std::filesystem::weakly_canonical(LevelsFolder::Path()));
    }
  }
  // A link inside the folder to a level file outside it is not followed.
  Put(elsewhere_.path() / "outside.json", R"({"offset":9})");
  std::filesystem::create_symlink(elsewhere_.path() / "outside.json",
                                  LevelsFolder::Path() / "5.json");
  // Clearing the log first ties the message to the read that follows.
  log_.Clear();
  EXPECT_NE(JsonLvl::ReadLevel(5, false)->offset, 9) << "the shipped level is read instead";
  EXPECT_TRUE(log_.Contains("leads out of the levels folder"));
  // Writing through the link is refused as well, and the outside file is then read back to show
  // that its text is unchanged.
  EXPECT_FALSE(JsonLvl::WriteLevel(LvlData{}, 5, false));
  std::ifstream outside(elsewhere_.path() / "outside.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), R"({"offset":9})")
      << "the file outside is not overwritten";
}

}  // namespace
