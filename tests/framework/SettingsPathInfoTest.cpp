// Settings paths resolved for a language: roots, local packing, full paths and identity.
#include <gtest/gtest.h>

#include <unordered_set>

#include "framework/settings/KelvoSettings.h"
#include "framework/settings/PathInfo.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using Languages::Language;

namespace {

// Resolves path values against the current settings and compares the resulting strings. A path is
// a prefix and a postfix; the language, the platform and the version are placed between them when
// a resource is asked for. Whether the language is listed as locally packed decides if the full
// prefix or only a local form of it is used. The tests therefore change the shared settings first
// and resolve afterwards.
class SettingsPathInfoTest : public testing_support::PlayerTest {
 protected:
  // Starts each test with no language packed locally and a known bundle path; tests that need a
  // packed language set the list themselves.
  void SetUp() override {
    KelvoSettings::settings().localized_local_storage.clear();
    KelvoSettings::settings().global_bundle_storage_path = "https://cdn.example/bundles/";
  }
};

TEST_F(SettingsPathInfoTest, RootResource) {
  struct Case {
    const char* prefix;
    std::vector<Language> localStorage;
    Language lang;
    bool allowLocal;
    bool forceLocal;
    std::optional<std::string> root;
  };
  // The local form keeps only the last folder, so "a/b/c/" gives "c/". It is used when forced, or
  // when allowed and the language is listed; row five is listed but not allowed, and rows six and
  // seven ask for a language that is not listed. The prefix "main" stands for the bundle storage
  // path, which is shortened in the same way when forced. An empty prefix has no root at all.
  const Case cases[] = {
      {"a/b/c/", {}, Language::English, true, true, "c/"},
      {"c/", {}, Language::English, true, true, "c/"},
      {"a/b/c/", {}, Language::English, true, false, "a/b/c/"},
      {"a/b/c/", {Language::English}, Language::English, true, false, "c/"},
      {"a/b/c/", {Language::English}, Language::English, false, false, "a/b/c/"},
      {"a/b/c/", {Language::English}, Language::Russian, true, false, "a/b/c/"},
      {"a/b/c/", {Language::English}, Language::None, true, false, "a/b/c/"},
      {"main", {}, Language::English, true, false, "https://cdn.example/bundles/"},
      {"main", {}, Language::English, true, true, "bundles/"},
      {"", {}, Language::English, true, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + Languages::LanguageName(c.lang) + (c.forceLocal ? " forced" : ""));
    KelvoSettings::settings().localized_local_storage = c.localStorage;
    EXPECT_EQ(PathInfo(c.prefix, "").GetRootResource(c.lang, c.allowLocal, c.forceLocal), c.root);
  }
}

TEST_F(SettingsPathInfoTest, BuildResourceAddsTheLowerCaseLanguageAndThePostfix) {
  const PathInfo texts = KelvoSettings::settings().localized_text_path;
  EXPECT_EQ(texts.BuildResource(Language::English), "LanguageText/Textenglish");
  // No language adds nothing between prefix and postfix, not even the word "none".
  EXPECT_EQ(texts.BuildResource(Language::None), "LanguageText/Text");
  EXPECT_EQ(PathInfo("https://host/t/", ".json").BuildResource(Language::Chinese), "https://host/t/chinese.json");
  EXPECT_EQ(PathInfo("", ".json").BuildResource(Language::Russian), "russian.json");
  // The same path was resolved in full above; once its language is listed as packed, only its last
  // folder "t/" remains.
  KelvoSettings::settings().localized_local_storage = {Language::Chinese};
  EXPECT_EQ(PathInfo("https://host/t/", ".json").BuildResource(Language::Chinese), "t/chinese.json");
}

TEST_F(SettingsPathInfoTest, PathPutsPlatformAndVersionFoldersAfterTheRoot) {
  KelvoSettings::settings().localized_local_storage = {Language::Russian};
  const PathInfo web("https://host/t/", ".json");
  EXPECT_EQ(web.Path(Language::English, "Local", "Android", "7"), "https://host/t/Android/7/english.json");
  // Empty platform and version leave no empty folders or doubled slashes behind.
  EXPECT_EQ(web.Path(Language::English, "", "", ""), "https://host/t/english.json");
  // A locally packed language has no root: the local root and platform, never the version.
  EXPECT_EQ(web.Path(Language::Russian, "Local", "Android", "7"), "Local/Android/russian.json");
  EXPECT_EQ(web.Path(Language::Russian, "", "", "7"), "russian.json");
  // The trailing flags turn local packing off for this call, so the listed language gets the full
  // root and its version folder back.
  EXPECT_EQ(web.Path(Language::Russian, "Local", "Android", "7", true, false),
            "https://host/t/Android/7/russian.json");
  EXPECT_EQ(PathInfo(".json", false).Path(Language::None, "", "iOS", ""), "https://cdn.example/bundles/iOS/.json");
  EXPECT_EQ(web.ToString(), "https://host/t/.json");
}

TEST_F(SettingsPathInfoTest, APostfixOnlyPathTakesItsRootFromUniqueness) {
  // A single string is the postfix, not the prefix, and counts as unique unless told otherwise.
  // Only a path marked as not unique takes the shared root.
  EXPECT_EQ(PathInfo("Bundles").prefix, "");
  EXPECT_EQ(PathInfo("Bundles", true).prefix, "");
  const PathInfo shared("Bundles", false);
  EXPECT_EQ(shared.prefix, PathInfo::main_project_folder);
  EXPECT_EQ(shared.BuildResource(Language::None), "https://cdn.example/bundles/Bundles");
  // A string literal converts to bool more readily than to std::string, so two literals could pick
  // the overload with the flag. This checks that the second one is taken as the postfix.
  EXPECT_EQ(PathInfo("Sounds/", "Bundles").prefix, "Sounds/");
}

TEST(PathInfoTest, EqualPathsAreEqualAndHashAlike) {
  const PathInfo a("LanguageText/Text", ".json");
  EXPECT_EQ(a, PathInfo("LanguageText/Text", ".json"));
  EXPECT_NE(a, PathInfo("LanguageText/Text", ".xml"));
  // Both join to the same text, yet they differ: identity goes by the two parts, not by the joined
  // path.
  EXPECT_NE(a, PathInfo("LanguageText/", "Text.json"));
  EXPECT_EQ(std::hash<PathInfo>{}(a), std::hash<PathInfo>{}(PathInfo("LanguageText/Text", ".json")));
  const std::unordered_set<PathInfo> set = {a, PathInfo("LanguageText/Text", ".json"), PathInfo("LanguageText/", "Text.json"),
                                            PathInfo("Text.json", "LanguageText/")};
  // Of the four entries the second repeats the first; the other two split or order the same text
  // differently and stay separate.
  EXPECT_EQ(set.size(), 3u);
}

}  // namespace
