// Text tables: every file form read from the resource folder by the loader, the refused formats
// reporting failure, the comma-separated reader, texts kept as written, and the shipped tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "framework/localization/CSVReader.h"
#include "framework/localization/LoadableLangText.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationText.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::Localization;
using engine::LogLevel;
using Languages::Language;

namespace {

// Records what the loader's callback delivered. The calls are counted, not flagged, so that a
// second report from one loader would show up as 2, and lang starts at None so that a callback
// that never ran cannot pass for one about a requested language.
struct Outcome {
  int calls = 0;
  bool success = false;
  std::shared_ptr<LocalizationText> table;
  Language lang = Language::None;
};

// Starts the player on a temporary assets directory, so the tests below decide which tables exist.
// Files go in through WriteResource and come out through Load, and a language for which nothing
// was written counts as a missing resource.
class TextTableTest : public testing_support::PlayerTest {
 protected:
  // assets_ is declared at the end of the class, but members are constructed before this body
  // runs, so its path is ready here. Passing it to a base class initialiser instead would read it
  // before it exists.
  TextTableTest() { StartPlayer({.assetsDir = assets_.path().string()}); }

  void WriteResource(const std::string& path, const std::string& content) {
    const auto file = assets_.path() / "Resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a loader opens the file. Binary mode keeps the bytes as given, including a byte order mark
    // and the line ends.
    std::ofstream(file, std::ios::binary) << content;
  }

  // Runs one loader of LanguageText/Text<language> to its end.
  Outcome Load(TextFormat format, Language lang = Language::English) {
    // The callback writes into this local by reference, so the wait for the loader has to happen
    // here, before the function returns the copy.
    Outcome outcome;
    auto loader = std::make_shared<LoadableLangText>(
        PathInfo{"LanguageText/Text", ""}, format,
        [&outcome](std::shared_ptr<LocalizationText> table, bool success, Language lang) {
          ++outcome.calls;
          outcome.table = table;
          outcome.success = success;
          outcome.lang = lang;
        },
        lang);
    loader->LoadAsync();
    // Loading is asynchronous and moves on only while the player runs. The limit of 1.0f keeps a
    // loader that never ends from hanging the test, and the check after it reports that case.
    player().RunUntil([&] { return loader->isDone(); }, 1.0f);
    EXPECT_TRUE(loader->isDone());
    return outcome;
  }

  testing_support::TempFolder assets_;
};

TEST_F(TextTableTest, EveryFileFormFromTheResourceFolder) {
  // The same table is written in both forms, with one key used twice and an unknown member "note"
  // that must not stop the parse. "007" shows that digits stay text: read as a number it would
  // come back as "7".
  const std::string json =
      R"({"version":2,"data":[{"key":"play_btn","text":"Play","note":"x"},)"
      R"({"key":"code","text":"007"},{"key":"play_btn","text":"Again"}]})";
  // The three bytes in front are the UTF-8 byte order mark, which the XML reading has to accept
  // before the declaration.
  const std::string xml =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LocalizationText><data>"
      "<String key=\"play_btn\" text=\"Play\"/><String key=\"code\" text=\"007\"/>"
      "<String key=\"play_btn\" text=\"Again\"/></data></LocalizationText>";
  struct Case {
    TextFormat format;
    const char* file;
    // A reference is enough here, since json and xml are locals of the test and outlive the array.
    const std::string& content;
  };
  const Case cases[] = {
      {TextFormat::JsonSingleRoot, "LanguageText/Textenglish.json", json},
      {TextFormat::JsonSeveralRoot, "LanguageText/Textenglish.json", json},
      {TextFormat::XmlSingleRoot, "LanguageText/Textenglish.xml", xml},
      {TextFormat::XmlSeveralRoot, "LanguageText/Textenglish.xml", xml},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.format));
    // Clears what the previous case wrote. Otherwise the JSON file would still be there in the XML
    // cases, and a loader that picked the wrong extension could still succeed.
    std::filesystem::remove_all(assets_.path() / "Resources");
    WriteResource(c.file, c.content);
    const Outcome outcome = Load(c.format);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.lang, Language::English);
    ASSERT_TRUE(outcome.table);
    // Parsing keeps all three entries, the repeated key included; it is the lookup in Item that
    // settles on the first one, so "Again" stays in the table but is not returned.
    EXPECT_EQ(outcome.table->data.size(), 3u);
    EXPECT_EQ(outcome.table->Item("play_btn", ""), "Play");  // the first of a twice-used key
    EXPECT_EQ(outcome.table->Item("code", ""), "007");
  }
}

// A failure has to arrive through the same single callback as a success, with a null table and the
// requested language, so that a caller waiting for its answer is not left hanging.
TEST_F(TextTableTest, FailuresAndRefusedFormatsAreReportedToTheCaller) {
  WriteResource("LanguageText/Textenglish.json", R"({"data":[{"key":"a","text":"b"}]})");
  // The text is cut off after "text":, so the file is found and read but cannot be parsed. Chinese
  // gets no file at all, which covers the other way to fail.
  WriteResource("LanguageText/Textrussian.json", R"({"data":[{"key":"a","text":)");
  struct Case {
    const char* name;
    TextFormat format;
    Language lang;
    // The expected error line, or nullptr where the case checks just the callback and leaves the
    // log open.
    const char* error;
  };
  const Case cases[] = {
      {"no such resource", TextFormat::JsonSingleRoot, Language::Chinese, nullptr},
      {"a broken table", TextFormat::JsonSingleRoot, Language::Russian, nullptr},
      {"JSON read as XML", TextFormat::XmlSingleRoot, Language::English, nullptr},
      {"the comma-separated form", TextFormat::Obsolete, Language::English,
       "LoadableLangText: are not supported text format Obsolete"},
      {"no format", TextFormat::none, Language::English,
       "LoadableLangText: are not supported text format none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log outlasts a case, so it is emptied first; a message from an earlier case could
    // otherwise satisfy the check below.
    log_.Clear();
    const Outcome outcome = Load(c.format, c.lang);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.table);
    EXPECT_EQ(outcome.lang, c.lang);
    if (c.error) {
      EXPECT_TRUE(log_.Contains(LogLevel::Error, c.error));
    }
  }
}

// Calls the parser directly, without files or a loader. The accepted shape is an object, or a
// LocalizationText root, holding a data list: a bare array, an object in place of the list and a
// numeric text are all refused, while an empty list is a valid table with no entries.
TEST_F(TextTableTest, ParsingAcceptsOnlyTheTableForm) {
  struct Case {
    const char* content;
    TextFormat format;
    bool parses;
  };
  const Case cases[] = {
      {R"({"data":[]})", TextFormat::JsonSingleRoot, true},
      {R"({"data":[{"key":"a"}]})", TextFormat::JsonSingleRoot, true},  // an absent text is empty
      {R"({})", TextFormat::JsonSingleRoot, false},
      {R"([{"key":"a","text":"b"}])", TextFormat::JsonSingleRoot, false},
      {R"({"data":[{"key":"a","text":7}]})", TextFormat::JsonSingleRoot, false},
      {R"({"data":{"key":"a"}})", TextFormat::JsonSingleRoot, false},
      {"", TextFormat::JsonSingleRoot, false},
      {"<LocalizationText><data/></LocalizationText>", TextFormat::XmlSingleRoot, true},
      {"<Other><data/></Other>", TextFormat::XmlSingleRoot, false},
      {"<LocalizationText><data>", TextFormat::XmlSingleRoot, false},
      {R"({"data":[]})", TextFormat::none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    std::shared_ptr<LocalizationText> table;
    EXPECT_EQ(LocalizationText::TryParse(c.content, c.format, table, "English"), c.parses);
    // The out parameter has to agree with the result: set when the parse succeeds, null when it
    // fails.
    EXPECT_EQ(table != nullptr, c.parses);
  }
}

TEST_F(TextTableTest, TheCommaSeparatedReaderKeepsCellsAsText) {
  // The first line holds the column names, so a header alone gives no rows, just as empty input
  // does.
  EXPECT_TRUE(CSVReader::Read("Keys,English").empty());
  EXPECT_TRUE(CSVReader::Read("").empty());

  // Mixes the line ends \r\n, \n\r, \n and \r\r. Of the four lines after the header three become
  // rows: the one whose first cell is empty is dropped, and the quoted comma does not split its
  // cell.
  const auto rows = CSVReader::Read(
      "Keys,English,Chinese\r\n"
      "code,007,\"1.50\"\n\r"
      "\"quote\",\"Hello, \\\"friend\\\"\",x\n"
      ",skipped,x\r\r"
      "short,only");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("English"), "007");
  EXPECT_EQ(rows[0].at("Chinese"), "1.50");
  EXPECT_EQ(rows[1].at("Keys"), "quote");
  EXPECT_EQ(rows[1].at("English"), "Hello, \"friend");  // outer quotes stripped, backslashes gone
  // A short line yields just the cells it has, here Keys and English. Looking up "Chinese" in this
  // row with at() would throw.
  EXPECT_EQ(rows[2].size(), 2u);

  std::shared_ptr<LocalizationText> table;
  // The parser still reads this format although the loader refuses it. The language name picks the
  // column, and the blanks around key and text are trimmed.
  ASSERT_TRUE(LocalizationText::TryParse("Keys,Chinese\n code , 007 \n", TextFormat::Obsolete,
                                         table, "Chinese"));
  EXPECT_EQ(table->Item("code", ""), "007");
  // No column is called "Russian", so the parse fails. The table still holds the result of the
  // successful call above, which shows that a failure resets it to null.
  EXPECT_FALSE(LocalizationText::TryParse("Keys,Chinese\ncode,007\n", TextFormat::Obsolete, table,
                                          "Russian"));
  EXPECT_FALSE(table);
}

TEST_F(TextTableTest, AMissingKeyLogsAndGivesHashesUnlessADefaultIsGiven) {
  LocalizationText table;
  table.data = {{"a", "A"}};
  EXPECT_EQ(table.Item("b", "fallback"), "fallback");
  // This has to come before the lookup with an empty default, because that one writes the very
  // message that must be absent here.
  EXPECT_FALSE(log_.Contains("does not exist"));
  // An empty default counts as none given, so the caller gets visible hashes in place of an empty
  // label.
  EXPECT_EQ(table.Item("b", ""), "####");
  EXPECT_TRUE(
      log_.Contains(LogLevel::Error, "LocalizationManager: Text with key 'b'  does not exist ."));
  EXPECT_EQ(LocalizationManager::FileExtension(TextFormat::JsonSeveralRoot), ".json");
  EXPECT_EQ(LocalizationManager::FileExtension(TextFormat::XmlSingleRoot), ".xml");
  EXPECT_EQ(LocalizationManager::FileExtension(TextFormat::Obsolete), "");
}

TEST_F(TextTableTest, EveryShippedTableParsesWithTheSameKeys) {
  // Replaces the player the fixture started on the temporary folder; without this restart the
  // shipped files would not be found.
  StartPlayer();  // the shipped resource folder and settings
  const KelvoSettingsData& settings = KelvoSettings::settings();
  ASSERT_EQ(settings.locale_text_format, TextFormat::JsonSingleRoot);
  // Stays empty until the first language has been read. English fills it, so its own comparison
  // holds trivially, and Russian and Chinese are then compared with the English keys.
  std::optional<std::set<std::string>> firstKeys;
  for (Language lang : {Language::English, Language::Russian, Language::Chinese}) {
    SCOPED_TRACE(Languages::LanguageName(lang));
    const std::string path = settings.localized_text_path.BuildResource(lang, true);
    const auto content = engine::Resources::LoadText(path);
    ASSERT_TRUE(content) << path;
    std::shared_ptr<LocalizationText> table;
    ASSERT_TRUE(LocalizationText::TryParse(*content, settings.locale_text_format, table,
                                           Languages::LanguageName(lang)));
    std::set<std::string> keys;
    for (const LocalTextData& entry : table->data) {
      EXPECT_FALSE(entry.text.empty()) << entry.key;
      // insert reports false in second when the key is already in the set, which is how a repeated
      // key is noticed. Lookup would silently take the first entry, so a duplicate could hide a
      // translation.
      EXPECT_TRUE(keys.insert(entry.key).second) << "twice: " << entry.key;
    }
    for (const char* key : {"play_btn", "quit_dialogue", "update_downloading", "language_chinese"})
      EXPECT_TRUE(keys.contains(key)) << key;
    if (!firstKeys) firstKeys = keys;
    EXPECT_EQ(keys, *firstKeys);
  }
}

}  // namespace
