/*
 * Checks a key-value store kept in an SQLite file, mostly by writing through one PrefsStore and
 * reading through another opened on the same path, so that what is read must have come from disk.
 * The fixture gives each test an empty folder of its own. Helper functions make damaged files for
 * a store to open, or run a child process that saves until it is killed. Where messages matter, a
 * LogCapture is created before the store call that should log, or stay silent, and is read
 * afterwards.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep tests that run side by side apart; remove_all clears what
    // an earlier run with the same id may have left.
    dir_ = fs::temp_directory_path() /
           ("prefs_store_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "prefs.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  fs::path dir_;
  std::string path_;
};

// Every logged line, for failure messages.
std::string Lines(const LogCapture& log) {
  std::string all;
  for (const LogEntry& e : log.entries()) all += "\n  " + e.message;
  return all;
}

TEST_F(PrefsStoreTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
  // Keys and values that would break SQL built from text, and text with a NUL inside.
  const std::string oddKey = "it's \"odd\"; DROP TABLE prefs; --";
  // The s suffix makes a std::string, so the NUL can be appended and the text after it still
  // counts toward the length.
  const std::string oddText = "line1\nline2 \xC3\xA9\xE2\x98\x83 '); --"s + '\0' + "tail";
  const std::string nested = (dir_ / "not" / "yet" / "there" / "prefs.db").string();
  {
    PrefsStore store(nested);  // the folder does not exist yet
    ASSERT_TRUE(store.persistent());
    store.SetInt("coins", 1234);
    store.SetInt("min", std::numeric_limits<int>::min());
    store.SetInt("max", std::numeric_limits<int>::max());
    store.SetFloat("volume", 0.7f);
    store.SetFloat("far", std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::nanf(""));
    store.SetString(oddKey, oddText);
    store.SetString("empty", "");
    ASSERT_TRUE(store.Save());

    store.SetInt("coins", 99);   // changed after the save
    store.SetInt("unsaved", 5);  // added after the save
    store.DeleteKey("volume");   // deleted after the save
  }
  PrefsStore store(nested);
  EXPECT_EQ(store.GetInt("coins"), 1234);
  EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetFloat("volume"), 0.7f);
  EXPECT_EQ(store.GetFloat("far"), std::numeric_limits<float>::infinity());
  // NaN compares unequal even to itself, and SQLite turns a bound NaN into NULL, so it is checked
  // apart from the other floats.
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_EQ(store.GetString(oddKey), oddText);
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_FALSE(store.HasKey("unsaved"));
  EXPECT_EQ(store.GetInt("unsaved", -1), -1);
}

TEST_F(PrefsStoreTest, AGetOfAnotherTypeReturnsTheDefault) {
  PrefsStore store(path_);
  store.SetInt("i", 7);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "text");
  // A setter of another type replaces the type as well as the value.
  store.SetInt("retyped", 1);
  store.SetString("retyped", "now text");
  ASSERT_TRUE(store.Save());

  PrefsStore reopened(path_);
  struct Row {
    const char* key;
    int i;
    float f;
    const char* s;
  };
  // Each row gives what the three getters return: 7 stored as an int reads as 7 through GetInt,
  // but as the defaults -1.0f and "none" through the others, not as 7.0 or "7".
  const Row rows[] = {
      {"i", 7, -1.0f, "none"},        {"f", -1, 2.5f, "none"},
      {"s", -1, -1.0f, "text"},       {"retyped", -1, -1.0f, "now text"},
      {"missing", -1, -1.0f, "none"},
  };
  for (const PrefsStore* s : {&store, &reopened}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.key);
      EXPECT_EQ(s->GetInt(row.key, -1), row.i);
      EXPECT_EQ(s->GetFloat(row.key, -1.0f), row.f);
      EXPECT_EQ(s->GetString(row.key, "none"), row.s);
    }
  }
}

TEST_F(PrefsStoreTest, DeletionsPersistOnceSaved) {
  {
    PrefsStore store(path_);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    // The row is already in the file, so the Save that follows has to remove it, not just write
    // the values that are left.
    store.DeleteKey("a");
    ASSERT_TRUE(store.Save());
  }
  {
    PrefsStore store(path_);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  PrefsStore store(path_);
  EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(PrefsStoreTest, SaveWithoutChangesLeavesTheFileAlone) {
  PrefsStore store(path_);
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());
  // A day back, so that a write shows even where file times are coarse.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(path_, old);

  store.SetInt("a", 1);  // the same value is no change
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(fs::last_write_time(path_), old);

  store.SetInt("a", 2);
  EXPECT_TRUE(store.Save());
  EXPECT_NE(fs::last_write_time(path_), old);
}

TEST_F(PrefsStoreTest, AStoreThatCannotBeCreatedWorksInMemory) {
  // A path through a regular file cannot become a folder, whatever rights the test runs with.
  WriteFile((dir_ / "file").string(), "a file, not a folder");
  LogCapture log;
  PrefsStore store((dir_ / "file" / "prefs.db").string());
  EXPECT_FALSE(store.persistent());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefs: cannot open the store at"));

  store.SetString("name", "Pip");
  EXPECT_EQ(store.GetString("name"), "Pip");
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefs: cannot save"));
}

// The child saves rounds of 2000 values, every value naming its round, until killed. Each
// run carries on from the round the store holds.
[[noreturn]] void SaveRoundsUntilKilled(const std::string& path) {
  PrefsStore store(path);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int round = store.GetInt("k0") + 1; std::chrono::steady_clock::now() < giveUp; ++round) {
    for (int k = 0; k < 2000; ++k) {
      std::string key = fmt::format("k{}", k);
      switch (k % 3) {
        case 0:
          store.SetInt(key, round);
          break;
        case 1:
          store.SetFloat(key, static_cast<float>(round));
          break;
        default:
          // The padding makes a round large: 666 strings of over 200 bytes, about 133 KB, which
          // gives the kill more of a save to land in.
          store.SetString(key, std::to_string(round) + std::string(200, 'x'));
          break;
      }
    }
    // _exit skips the exit handlers and the buffered output copied from the parent by fork.
    if (!store.Save()) _exit(2);
  }
  _exit(1);  // the parent never killed us
}

// The round a value names, or -1 when it is missing or of the wrong type.
int RoundOf(const PrefsStore& store, int k) {
  std::string key = fmt::format("k{}", k);
  switch (k % 3) {
    case 0:
      return store.GetInt(key, -1);
    case 1:
      return static_cast<int>(store.GetFloat(key, -1.0f));
    default: {
      std::string s = store.GetString(key);
      // stoi stops at the first x, so "7xxx" gives 7; an empty string, which would make it throw,
      // stands for a missing key.
      return s.empty() ? -1 : std::stoi(s);
    }
  }
}

TEST_F(PrefsStoreTest, AProcessKilledWhileSavingLeavesTheLastCommittedState) {
  // The deadline only bounds a stuck child: a loaded machine may take seconds per round.
  // Right after our poll the child is likely waiting on our read lock; the pauses move the
  // kill into different stages of its save.
  for (int pauseMs : {0, 2, 5, 9, 14}) {
    SCOPED_TRACE("kill " + std::to_string(pauseMs) + " ms after the poll");
    // The temporary store is gone before fork, as an SQLite connection must not be carried into a
    // child process.
    const int before = fs::exists(path_) ? PrefsStore(path_).GetInt("k0") : 0;
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) SaveRoundsUntilKilled(path_);

    int seen = before;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // From 0 this waits for round 2, so at least one whole save has replaced an earlier one before
    // the kill.
    while (seen < before + 2 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      seen = PrefsStore(path_).GetInt("k0");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    kill(child, SIGKILL);
    int status = 0;
    // Also makes sure the child is gone, with its file locks, before the store is opened.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << status;
    ASSERT_GE(seen, before + 2) << "the child did not commit two rounds in time";

    LogCapture log;
    PrefsStore store(path_);
    ASSERT_TRUE(store.persistent());
    // An interrupted save is no damage: it has to be recovered without a message or a file set
    // aside.
    EXPECT_TRUE(log.entries().empty()) << Lines(log);
    ASSERT_FALSE(fs::exists(path_ + ".damaged"));
    const int round = RoundOf(store, 0);
    // The child may have committed more rounds between the last poll and the kill, so a later
    // round is fine, but all 2000 keys must agree on it.
    EXPECT_GE(round, seen);
    int mixed = 0;
    for (int k = 0; k < 2000; ++k) mixed += RoundOf(store, k) != round;
    ASSERT_EQ(mixed, 0) << "keys from another round than " << round;
  }
}

// A valid database file made by the given statements.
void WriteDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Databases whose prefs is not the store's table. The last two read as a store would, but no
// save into them can succeed.
void WriteForeignSchema(const std::string& path) {
  WriteDatabase(path, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')");
}
void WriteView(const std::string& path) {
  // SQLite ignores case in table names, so a query on prefs reaches this view and finds k0, but a
  // plain view takes no inserts.
  WriteDatabase(path,
                "CREATE TABLE data (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                "ivalue INTEGER, fvalue REAL, svalue TEXT); INSERT INTO data VALUES "
                "('k0', 1, 5, NULL, NULL); CREATE VIEW Prefs AS SELECT * FROM data");
}
void WriteExtraColumn(const std::string& path) {
  // An insert that fills only the first five columns fails, as owner is NOT NULL and has no
  // default.
  WriteDatabase(path,
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                "ivalue INTEGER, fvalue REAL, svalue TEXT, owner TEXT NOT NULL); INSERT INTO "
                "prefs VALUES ('k0', 1, 5, NULL, NULL, 'someone')");
}

// A real store with every page after the first one overwritten.
void WriteScribbledPages(const std::string& path) {
  {
    PrefsStore store(path);
    for (int k = 0; k < 500; ++k) store.SetString(fmt::format("k{}", k), std::string(100, 'v'));
    ASSERT_TRUE(store.Save());
  }
  // in together with out keeps the contents; out alone would empty the file.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  const auto size = fs::file_size(path);
  ASSERT_GT(size, 4096u);
  // With 4096-byte pages, the first holds the database header and the start of the schema. Left
  // whole, it lets the file open as a database with the right table, and the damage shows in the
  // pages behind it.
  file.seekp(4096);
  file << std::string(size - 4096, '\x5a');
}

TEST_F(PrefsStoreTest, ADamagedFileIsSetAsideAndReplacedByAnEmptyStore) {
  const std::string garbage =
      "this is not a database, just bytes \x01\x02\x03" + std::string(3000, '#');
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
    const char* logged;
  };
  const Case cases[] = {
      {"garbage", [&](const std::string& p) { WriteFile(p, garbage); }, "not a database"},
      {"foreign schema", WriteForeignSchema,
       "the prefs table has other columns than the store's: name TEXT"},
      {"view", WriteView, "prefs is a view, not a table"},
      {"extra column", WriteExtraColumn,
       "the prefs table has other columns than the store's: key TEXT PRIMARY KEY NOT NULL, type "
       "INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT, owner TEXT NOT NULL"},
      {"scribbled pages", WriteScribbledPages, "integrity check failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The helpers that run SQL open whatever is at the path, and CREATE TABLE prefs would fail on
    // the store left by the case before.
    fs::remove(path_);
    // The move has to replace this older file; the comparison of bytes below proves it did.
    WriteFile(path_ + ".damaged", "left from an earlier damage");
    c.damage(path_);
    // Read before a store opens the path, because opening moves the file away.
    const std::string damagedBytes = ReadFile(path_);
    {
      LogCapture log;
      PrefsStore store(path_);
      EXPECT_TRUE(
          log.Contains(LogLevel::Warning, "PlayerPrefs: the store at " + path_ + " is damaged"));
      EXPECT_TRUE(log.Contains(c.logged)) << Lines(log);
      EXPECT_TRUE(log.Contains("moved to " + path_ + ".damaged"));
      EXPECT_EQ(ReadFile(path_ + ".damaged"), damagedBytes);
      ASSERT_TRUE(store.persistent());
      // Three of the damaged files were made with a k0, so finding none shows that nothing was
      // carried over.
      EXPECT_FALSE(store.HasKey("k0"));
      store.SetString("fresh", "start");
      ASSERT_TRUE(store.Save());
    }
    LogCapture log;
    PrefsStore store(path_);
    EXPECT_TRUE(log.entries().empty()) << Lines(log);
    EXPECT_EQ(store.GetString("fresh"), "start");
  }
}

TEST_F(PrefsStoreTest, AFileDamagedWhileOpenIsReplacedAtSaveWithoutLosingValues) {
  PrefsStore store(path_);
  store.SetInt("level", 3);
  ASSERT_TRUE(store.Save());
  WriteFile(path_, "scribbled over by something else");

  LogCapture log;
  store.SetInt("coins", 10);
  // Only coins changed since the last Save, but level is no longer on disk either, so the new file
  // must get both values from memory.
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "moved to " + path_ + ".damaged")) << Lines(log);
  EXPECT_EQ(ReadFile(path_ + ".damaged"), "scribbled over by something else");

  PrefsStore reopened(path_);
  EXPECT_EQ(reopened.GetInt("level"), 3);
  EXPECT_EQ(reopened.GetInt("coins"), 10);
}

}  // namespace
}  // namespace engine
