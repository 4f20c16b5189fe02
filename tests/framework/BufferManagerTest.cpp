// The cross-scene value table: keys by value and exact type, typed reads with defaults, removal
// and a fresh table for each run.
#include <gtest/gtest.h>

#include <string>

#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using Vars = BufferConsts::Vars;

namespace {

// Writes and reads the static value table under enum, number and string keys. An entry is found
// when the key matches in type and value, and it is read back when the requested type is the
// stored one; otherwise the caller's default comes back. The last test restarts the player to show
// that entries end with the run.
class BufferManagerTest : public testing_support::PlayerTest {};

TEST_F(BufferManagerTest, ReadsGiveTheDefaultUntilAValueOfThatExactTypeIsStored) {
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel), 0);
  // Getting 7 here also shows that the read before it did not store its 0.
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel, 7), 7);
  BufferManager::SetVar(Vars::CurrentLevel, 12);
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel), 12);
  BufferManager::SetVar(Vars::CurrentLevel, 13);
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel), 13);

  // The stored int -1 is not converted: float, long and enum reads each give their default, and
  // the int read still finds it.
  BufferManager::SetVar(Vars::WinStatus, -1);
  EXPECT_EQ(BufferManager::GetVar<float>(Vars::WinStatus, 0.5f), 0.5f);
  EXPECT_EQ(BufferManager::GetVar<long>(Vars::WinStatus), 0L);
  EXPECT_EQ(BufferManager::GetVar<Vars>(Vars::WinStatus, Vars::Coins), Vars::Coins);
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::WinStatus), -1);
}

TEST_F(BufferManagerTest, KeysDifferByTypeAndMatchByValue) {
  BufferManager::SetVar(2, 100);
  // The default -5 differs from the stored 100, so it marks a miss: neither the enum key nor the
  // long 2 matches the int 2.
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::CurrentLevel, -5), -5);
  EXPECT_EQ(BufferManager::GetVar<int>(2L, -5), -5);
  EXPECT_EQ(BufferManager::GetVar<int>(2), 100);

  BufferManager::SetVar(std::string("level"), std::string("beach"));
  EXPECT_EQ(BufferManager::GetVar<std::string>("level"), "beach");
  // Literals must be stored as std::string, both key and value, or this std::string lookup would
  // miss by type.
  BufferManager::SetVar("note", "written as literals");
  EXPECT_EQ(BufferManager::GetVar<std::string>(std::string("note")), "written as literals");
}

TEST_F(BufferManagerTest, RemovingTheLastEntryAndWritingAgain) {
  BufferManager::RemoveVar(Vars::Scores);  // no table yet
  BufferManager::SetVar(Vars::Scores, 9);
  BufferManager::RemoveVar(Vars::Scores);
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::Scores), 0);
  BufferManager::SetVar(Vars::Scores, 4);
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::Scores), 4);
}

TEST_F(BufferManagerTest, ANewRunStartsEmpty) {
  BufferManager::SetVar(Vars::VictoriesCount, 3);
  RestartPlayer();
  EXPECT_EQ(BufferManager::GetVar<int>(Vars::VictoriesCount), 0);
}

}  // namespace
