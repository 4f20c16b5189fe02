// The level file's reader and writer over real resource folders: key mapping, defaults,
// refused files and the editor's file names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/Resources.h"
#include "game/levels/JsonLvl.h"
#include "game/levels/LevelsFolder.h"
#include "tests/support/PlayerTest.h"

using engine::LogLevel;

namespace {

class LevelFileTest : public testing_support::PlayerTest {
 protected:
  // The player is started on an asset folder of the test's own, so the reader sees just the files
  // that Put writes.
  LevelFileTest() { StartPlayer({.assetsDir = assets_.path().string()}); }
  // Takes the name without ".json" and writes among the resources, not into the folder of edited
  // levels. A second call with the same name replaces the text.
  void Put(const std::string& name, const std::string& text) {
    const auto dir = assets_.path() / "Resources" / "Levels";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / (name + ".json"), std::ios::binary) << text;
  }
  testing_support::TempFolder assets_;
};

TEST_F(LevelFileTest, ResourceNamesFollowTheVariant) {
  EXPECT_EQ(JsonLvl::ResourceName(7, true), "Levels/7$2");
  EXPECT_EQ(JsonLvl::ResourceName(7, false), "Levels/7");
  // The two files of level 7 hold different offsets, so a mixed-up variant would show in the value
  // read.
  Put("7$2", R"({"offset":2})");
  Put("7", R"({"offset":1})");
  EXPECT_EQ(JsonLvl::ReadLevel(7, true)->offset, 2);
  EXPECT_EQ(JsonLvl::ReadLevel(7, false)->offset, 1);
}

TEST_F(LevelFileTest, ReadsEveryKey) {
  // Enum values are stored as numbers counted from zero, so Back 2 reads as Back3. The list of
  // interfere values keeps its order and its repeats: 1, 0, 0 gives one Tortoise2x2 and two
  // Crab1x1.
  Put("1", R"({"startPosX":-10.5,"startPosY":20,"offset":75,"sixeField":{"x":2,"y":3},)"
           R"("hasBoard":true,"interfere":[1,0,0],"Back":2,"ImageLvl":3,"node":[)"
           R"({"Enable":true,"HasTreasure":true,"HasStone":false,"UnderStone":false,)"
           R"("Index":{"x":1,"y":2},"rotationTreasure":1,"rotationStone":0,"typeTreasure":3,"typeStone":0}]})");
  auto lvl = JsonLvl::ReadLevel(1, false);
  ASSERT_TRUE(lvl);
  EXPECT_EQ(lvl->startPosX, -10.5);
  EXPECT_EQ(lvl->startPosY, 20);
  EXPECT_EQ(lvl->offset, 75);
  EXPECT_EQ(lvl->sixeField, Index(2, 3));
  EXPECT_TRUE(lvl->hasBoard);
  EXPECT_EQ(lvl->interfere, (std::vector{InterfereType::Tortoise2x2, InterfereType::Crab1x1,
                                         InterfereType::Crab1x1}));
  EXPECT_EQ(lvl->Back, Background::Back3);
  EXPECT_EQ(lvl->ImageLvl, ImageForLvl::Snake);
  const NodeData coin(true, true, false, false, Index(1, 2), Rotation::Right, Rotation::Up,
                      TypeTreasure::Coin, TypeStone::None);
  EXPECT_EQ(lvl->node, std::vector{coin});
}

TEST_F(LevelFileTest, MissingAndUnknownKeysKeepDefaults) {
  // Keys must match exactly: "sizeField" and "Offset" are unknown beside "sixeField" and "offset"
  // and are passed over, even with nested values. A null list counts the same as a missing or an
  // empty one.
  const std::string cases[] = {
      "{}",
      R"({"sizeField":{"x":6,"y":12},"Offset":3,"extra":[1,{"a":null}]})",
      R"({"interfere":null,"node":null})",
      R"({"interfere":[],"node":[]})",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    Put("2", text);
    auto lvl = JsonLvl::ReadLevel(2, false);
    ASSERT_TRUE(lvl);
    EXPECT_EQ(*lvl, LvlData{});
  }
  // Defaults also apply inside an entry: the absent x becomes 0, the unknown key is ignored, and
  // the cell is still added.
  Put("2", R"({"node":[{"Index":{"y":4},"z":1}]})");
  EXPECT_EQ(JsonLvl::ReadLevel(2, false)->node, std::vector{NodeData(false, false, false, false, Index(0, 4), Rotation::Up, Rotation::Up, TypeTreasure::None, TypeStone::None)});
}

TEST_F(LevelFileTest, BrokenFilesAreRefusedWithALoggedError) {
  // The cases cover text that is not a JSON object, values of the wrong type and numbers out of
  // range. 3000000000 is above the largest 32-bit int, 2147483647; ImageLvl 16 is one past Gun,
  // which is 15; and 1.0 is not taken as an integer. The last case holds the byte 0xff, which
  // cannot occur in UTF-8.
  const std::string cases[] = {
      "",
      "not json",
      R"({"offset":75)",
      "[]",
      "null",
      R"({"offset":"75"})",
      R"({"startPosX":true})",
      R"({"hasBoard":1})",
      R"({"sixeField":[6,12]})",
      R"({"sixeField":{"x":1.5,"y":2}})",
      R"({"sixeField":{"x":3000000000,"y":2}})",
      R"({"interfere":[2]})",
      R"({"interfere":{}})",
      R"({"Back":3})",
      R"({"ImageLvl":16})",
      R"({"ImageLvl":-1})",
      R"({"node":{}})",
      R"({"node":[1]})",
      R"({"node":[{"Enable":"true"}]})",
      R"({"node":[{"Index":null}]})",
      R"({"node":[{"typeTreasure":25}]})",
      R"({"node":[{"typeStone":6}]})",
      R"({"node":[{"rotationStone":4}]})",
      R"({"node":[{"rotationTreasure":1.0}]})",
      "{\"x\":\"\xff\"}",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    Put("3$2", text);
    // Without clearing, the message of an earlier case would satisfy the check, since the cases
    // share one file name.
    log_.Clear();
    EXPECT_FALSE(JsonLvl::ReadLevel(3, true));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Levels/3$2"));
  }
}

TEST_F(LevelFileTest, MissingLevelIsRefusedWithALoggedError) {
  // A missing file gives an empty result like a broken one, and the log tells the two apart.
  EXPECT_FALSE(JsonLvl::ReadLevel(99, false));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Levels/99 does not exist"));
}

TEST_F(LevelFileTest, WriterIsCompactInFieldOrder) {
  LvlData lvl;
  lvl.startPosX = -412.5;
  lvl.startPosY = 0.1;
  lvl.offset = 75;
  lvl.sixeField = {1, 6};
  lvl.interfere = {InterfereType::Crab1x1};
  lvl.ImageLvl = ImageForLvl::Gun;
  lvl.node = {NodeData(true, true, false, false, Index(0, 5), Rotation::Right, Rotation::Up,
                       TypeTreasure::Coin, TypeStone::None)};
  // The text is compared whole because key order and number format are part of the file: there are
  // no spaces, a whole offset keeps its decimal point as 75.0, 0.1 stays short, and enums are
  // written as numbers.
  EXPECT_EQ(JsonLvl::ToJson(lvl),
            R"({"startPosX":-412.5,"startPosY":0.1,"offset":75.0,"sixeField":{"x":1,"y":6},)"
            R"("hasBoard":false,"interfere":[0],"Back":0,"ImageLvl":15,"node":[{"Enable":true,)"
            R"("HasTreasure":true,"HasStone":false,"UnderStone":false,"Index":{"x":0,"y":5},)"
            R"("rotationTreasure":1,"rotationStone":0,"typeTreasure":3,"typeStone":0}]})");
}

TEST_F(LevelFileTest, EditorSavesWhereTheReaderLooks) {
  LvlData lvl;
  lvl.offset = 75;
  lvl.sixeField = {6, 12};
  const auto dir = LevelsFolder::Path();
  for (bool beach : {true, false}) {
    SCOPED_TRACE(beach);
    // The two variants get different hasBoard values, so reading the wrong one of the two files
    // would fail the comparison.
    lvl.hasBoard = !beach;
    ASSERT_TRUE(JsonLvl::WriteLevel(lvl, 12, beach));
    EXPECT_TRUE(std::filesystem::exists(dir / (beach ? "12$2.json" : "12.json")));
    EXPECT_EQ(JsonLvl::ReadLevel(12, beach), lvl);
  }
  // A second save replaces the file, and the next read gives the new offset rather than a
  // remembered level.
  lvl.offset = 1;
  ASSERT_TRUE(JsonLvl::WriteLevel(lvl, 12, true));
  EXPECT_EQ(JsonLvl::ReadLevel(12, true)->offset, 1);
}

TEST_F(LevelFileTest, UnwritableFolderIsALoggedError) {
  // A file where the folder should be makes the write fail.
  std::ofstream(LevelsFolder::Path().parent_path());
  // The parent of the levels folder is now a plain file, so no folder can be made below it. The
  // writer reports this by returning false and logging an error.
  EXPECT_FALSE(JsonLvl::WriteLevel(LvlData{}, 1, false));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot write"));
}

}  // namespace
