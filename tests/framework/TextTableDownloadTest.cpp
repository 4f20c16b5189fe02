// Text tables fetched from a web address, served over plain http from loopback with the test-only
// switch: the cache file of this version, broken caches, good and failing answers, a server that
// never answers, and the cache file's name.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "framework/localization/LoadableLangText.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::Localization;
using Languages::Language;

namespace {

// The value "007" is made of digits on purpose: it has to come back as text with its zeros, not as
// the number 7.
const std::string kTable =
    R"({"data":[{"key":"play_btn","text":"Play"},{"key":"code","text":"007"}]})";
// The loader builds this path from the prefix "/tables/Text", the language name in lower case and
// the extension of the format.
const char* kTablePath = "/tables/Textenglish.json";

struct Outcome {
  // A count and not a flag, so that a callback made twice, or never, is noticed.
  int calls = 0;
  bool success = false;
  std::shared_ptr<LocalizationText> table;
};

class TextTableDownloadTest : public testing_support::PlayerTest {
 protected:
  TextTableDownloadTest() {
    StartPlayer({.assetsDir = assets_.path().string()});
    // The switch and the request options are static, so they are set again for each test. One test
    // turns the switch off, and the next fixture turns it back on.
    LoadableLangText::allow_loopback_http = true;
    // Short enough to let the test of the silent server end soon, and well below the wall time
    // StepUntil allows.
    LoadableLangText::request_options.timeoutSeconds = 1.0f;
  }

  // The path is put together at every call, so it follows a change of the application version
  // within a test.
  std::filesystem::path CacheFile() const {
    return std::filesystem::path(engine::Application::temporaryCachePath()) / "CachedText" /
           ("Textenglish" + engine::Application::version() + ".t");
  }

  void WriteCache(const std::string& content) {
    std::filesystem::create_directories(CacheFile().parent_path());
    // Binary mode keeps the bytes as given, so a comparison with the text of the table is exact on
    // every platform.
    std::ofstream(CacheFile(), std::ios::binary) << content;
  }

  // A missing file reads as an empty string, so comparing the result with kTable also proves that
  // the file exists.
  std::string ReadCache() const {
    std::ifstream in(CacheFile(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }

  // Transfers move on the real clock, so frames are stepped until `done` within wall time.
  bool StepUntil(const std::function<bool()>& done, double wallSeconds = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is checked before the first step, so work that is already done costs no frame.
    // On timeout the result is false and the caller decides how to fail.
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      player().Step();
      // The pause gives the transfer real time to move on and keeps the loop from racing through
      // frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Runs one loader of <server>/tables/Textenglish to its end, cache write included.
  Outcome Load(TextFormat format = TextFormat::JsonSingleRoot) {
    Outcome outcome;
    auto loader = std::make_shared<LoadableLangText>(
        PathInfo{server_.url("/tables/Text"), ""}, format,
        [&outcome](std::shared_ptr<LocalizationText> table, bool success, Language) {
          ++outcome.calls;
          outcome.success = success;
          outcome.table = table;
        },
        Language::English);
    loader->LoadAsync();
    // The wait is for isDone() and not for the callback, which leaves a missing callback to show
    // up as zero calls.
    EXPECT_TRUE(StepUntil([&] { return loader->isDone(); }));
    return outcome;
  }

  testing_support::TempFolder assets_;
  // A new server for every test, so hit counts start at zero and no answer carries over.
  testing_support::LoopbackServer server_;
};

TEST_F(TextTableDownloadTest, AGoodAnswerIsParsedAndCachedForThisVersion) {
  server_.Answer(kTablePath, 200, kTable, "application/json");
  const Outcome outcome = Load();
  EXPECT_EQ(outcome.calls, 1);
  ASSERT_TRUE(outcome.success);
  EXPECT_EQ(outcome.table->Item("code", ""), "007");
  EXPECT_EQ(server_.hits(kTablePath), 1);
  EXPECT_EQ(ReadCache(), kTable);

  // The cached copy serves the next load without a request.
  EXPECT_TRUE(Load().success);
  // The count is still 1 after a second successful load, so that table can only have come from the
  // cache file.
  EXPECT_EQ(server_.hits(kTablePath), 1);

  // A new application version fetches the table again.
  player().application().version = "1.0.1";
  // The version is part of the cache file's name, so the old copy is not found under the new
  // version and a second request goes out.
  EXPECT_TRUE(Load().success);
  EXPECT_EQ(server_.hits(kTablePath), 2);
}

// The extension follows the requested format: the address ends in .xml here, where the JSON format
// asks for .json.
TEST_F(TextTableDownloadTest, AnXmlTableIsFetchedWithItsExtension) {
  server_.Answer(
      "/tables/Textenglish.xml", 200,
      R"(<LocalizationText><data><String key="play_btn" text="Play"/></data></LocalizationText>)");
  const Outcome outcome = Load(TextFormat::XmlSeveralRoot);
  ASSERT_TRUE(outcome.success);
  EXPECT_EQ(outcome.table->Item("play_btn", ""), "Play");
}

TEST_F(TextTableDownloadTest, ABrokenCacheIsDeletedAndTheTableFetchedAgain) {
  server_.Answer(kTablePath, 200, kTable);
  // Three ways to be unusable: an empty file, JSON that is cut off, and XML where JSON is
  // expected. None of them may reach the caller as a failure while the server has a good table.
  for (const char* cached : {"", R"({"data":[)", "<LocalizationText/>"}) {
    SCOPED_TRACE(cached);
    WriteCache(cached);
    // The server counts over the whole loop, so each round compares with the count taken just
    // before its own load.
    const int hits = server_.hits(kTablePath);
    const Outcome outcome = Load();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(server_.hits(kTablePath), hits + 1);
    // The fetched table has replaced the broken file, so the next load would not need the server.
    EXPECT_EQ(ReadCache(), kTable);
  }
}

TEST_F(TextTableDownloadTest, FailingAnswersReportFailureAndCacheNothing) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  // The first case carries a table that would parse, so only its status 500 can make it fail. The
  // last two have status 200 and fail on their content.
  const Case cases[] = {
      {"an error status with a table body", 500, kTable},
      {"not found", 404, "missing"},
      {"a broken body", 200, R"({"data":[{"key":)"},
      {"an empty body", 200, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.Answer(kTablePath, c.status, c.body);
    const Outcome outcome = Load();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.table);
    // All cases share one cache path, so a file left by one of them could serve the next, and
    // would be read on every later start with this version.
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
  }
}

TEST_F(TextTableDownloadTest, AServerThatNeverAnswersFailsAfterTheRequestsTimeOut) {
  server_.NeverAnswer(kTablePath);
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome = Load();
  const double waited =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.success);
  // The lower bound sits just under the one-second timeout to allow for clock tolerance. The upper
  // one stays below the 5 seconds of StepUntil, so the failure must come from the request and not
  // from the wait giving up.
  EXPECT_GE(waited, 0.9);
  EXPECT_LT(waited, 4.0);
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(TextTableDownloadTest, WithoutTheTestSwitchPlainHttpIsNoWebAddress) {
  server_.Answer(kTablePath, 200, kTable);
  LoadableLangText::allow_loopback_http = false;
  const Outcome outcome = Load();
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.success);
  // The load fails without contacting the server at all, although a good answer is ready there.
  EXPECT_EQ(server_.hits(kTablePath), 0);
}

// Both sources are reached through the same localized_text_path; whether the language appears in
// localized_local_storage decides between the request and the resource folder.
TEST_F(TextTableDownloadTest, TheFacadeFetchesTablesUnlessTheLanguageIsPackedLocally) {
  server_.Answer(kTablePath, 200, kTable);
  auto& settings = KelvoSettings::settings();
  settings.locale_text_format = TextFormat::JsonSingleRoot;
  settings.localized_text_path = PathInfo{server_.url("/tables/Text"), ""};
  LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Language::English);
  // The fetched table arrives some frames after Initialize(), so the text can be asked for only
  // once the table is set.
  ASSERT_TRUE(StepUntil([] { return LocalizationManager::localization_text != nullptr; }));
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");

  // A packed language reads the last folder of the address from the resource folder.
  std::filesystem::create_directories(assets_.path() / "Resources/tables");
  std::ofstream(assets_.path() / "Resources/tables/Textrussian.json")
      << R"({"data":[{"key":"play_btn","text":"Играть"}]})";
  settings.localized_local_storage = {Language::Russian};
  // No frame is stepped between this call and GetString(), so a packed table has to be loaded
  // before SetLanguage() returns.
  LocalizationManager::SetLanguage(Language::Russian);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
  EXPECT_EQ(server_.hits("/tables/Textrussian.json"), 0);
}

TEST(TextTableCachePathTest, TheFileNameStaysInTheCacheFolder) {
  testing_support::TempFolder data;
  // The folder is declared before the player, so it is destroyed after it and exists for the
  // player's whole life.
  engine::Player player({.dataDir = data.path().string()});
  player.application().version = "1.2.3";
  const std::string folder = engine::Application::temporaryCachePath() + "/CachedText/";
  struct Case {
    const char* url;
    const char* name;
  };
  // The name is the part after the last slash plus the version and ".t". Characters such as %, \,
  // ? and = become underscores, so "..%2F..%2Fevil" turns into ".._2F.._2Fevil". A bare ".." is
  // harmless once the version follows, as "..1.2.3.t" is an ordinary file name.
  const Case cases[] = {
      {"https://example.org/tables/Textenglish", "Textenglish1.2.3.t"},
      {"LanguageText/Textrussian", "Textrussian1.2.3.t"},
      {"https://example.org/t/..", "..1.2.3.t"},
      {"https://example.org/t/..%2F..%2Fevil", ".._2F.._2Fevil1.2.3.t"},
      {"https://example.org/t/a\\..\\b?x=1", "a_.._b_x_11.2.3.t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto path = LoadableLangText::GetCachePath(c.url);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, folder + c.name);
    // Comparing the parents catches a separator left in the name. The folder text ends in a slash,
    // so its parent_path() is the folder itself without the slash.
    EXPECT_EQ(std::filesystem::path(*path).parent_path(),
              std::filesystem::path(folder).parent_path());
  }
  // Asking for a path also creates the folder, so a caller can write to the file directly.
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // The version is cleaned like the address: the slash in "../2" becomes an underscore, and the
  // name stays one path component.
  player.application().version = "../2";
  EXPECT_EQ(LoadableLangText::GetCachePath("https://example.org/Text").value(),
            folder + "Text.._2.t");
}

}  // namespace
