// Store links per platform with their exact referral parameters, and the promotion icon path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/player/Player.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/utils/ConstSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;
using engine::RuntimePlatform;

namespace {

// Compares what ConstSettings returns with complete strings, so a changed separator, parameter
// order or escape fails a case. Where the platform matters, a test first starts a player for it,
// and the getters then answer for that player and its settings. A refused alias is told apart from
// a plain empty answer by what the fixture's log holds. The icon path tests work on real folders
// below the persistent data path.
constexpr const char* kPackage = "com.kelvo.treasuredig";
// %3D and %26 are the escaped forms of = and &, so the whole list stays the value of the one
// referrer parameter. A link to the app itself carries no utm_term.
constexpr const char* kSelfQuery = "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkelvo_referral";
constexpr const char* kEmptyAliasError =
    "ConstSettings: GetApplicationMarketURL( app_alias ) is empty";

class StoreLinkTest : public testing_support::PlayerTest {};

TEST_F(StoreLinkTest, StorePagesFollowThePlatform) {
  struct Case {
    RuntimePlatform platform;
    std::string alias;      // this app's alias
    std::string otherPage;  // GetMarketURL("com.other.app")
    std::string selfLink;   // GetApplicationMarketURL()
  };
  const std::string market = "market://details?id=";
  const std::string itunes = "itms-apps://itunes.apple.com/app/";
  // An empty string means no store page: the OSX and Windows players have none, while the Linux
  // player and the three editors get the Android form.
  const Case cases[] = {
      {RuntimePlatform::Android, kPackage, market + "com.other.app",
       market + kPackage + kSelfQuery},
      {RuntimePlatform::IPhonePlayer, "id987654", itunes + "com.other.app",
       itunes + "id987654" + kSelfQuery},
      {RuntimePlatform::OSXPlayer, kPackage, "", ""},
      {RuntimePlatform::WindowsPlayer, kPackage, "", ""},
      {RuntimePlatform::LinuxPlayer, kPackage, market + "com.other.app",
       market + kPackage + kSelfQuery},
      {RuntimePlatform::OSXEditor, kPackage, market + "com.other.app",
       market + kPackage + kSelfQuery},
      {RuntimePlatform::WindowsEditor, kPackage, market + "com.other.app",
       market + kPackage + kSelfQuery},
      {RuntimePlatform::LinuxEditor, kPackage, market + "com.other.app",
       market + kPackage + kSelfQuery},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::PlatformName(c.platform));
    StartPlayer({.platform = c.platform});
    // Set for each platform, yet just the iPhone row expects it back; the others must answer with
    // the package name.
    KelvoSettings::settings().ios_app_alias = "id987654";
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), c.alias);
    EXPECT_EQ(ConstSettings::GetMarketURL("com.other.app"), c.otherPage);
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), c.selfLink);
  }
  EXPECT_FALSE(log_.Contains(LogLevel::Error, kEmptyAliasError));
}

TEST_F(StoreLinkTest, TheIosStoreAddressComesFromTheSettings) {
  StartPlayer({.platform = RuntimePlatform::IPhonePlayer});
  KelvoSettings::settings().itunes_app_url = "https://apps.example/app/";
  EXPECT_EQ(ConstSettings::GetMarketURL("id42"), "https://apps.example/app/id42");
}

TEST_F(StoreLinkTest, ReferralParametersAreAppendedExactlyAsGiven) {
  struct Case {
    const char* source;
    const char* medium;
    ADS::AdType content;
    const char* campaign;
    bool self;
    std::string link;
  };
  const std::string base = "market://details?id=com.other.app";
  // The parts come in the order source, medium, term, content, campaign, and an empty one is left
  // out with its separator. The term holds this app's package and is dropped when self is true. An
  // empty source drops the whole query, even with a medium, content and campaign given, as the
  // third row shows.
  const Case cases[] = {
      {"PromoBox", "kelvo_referral", ADS::AdType::None, "", false,
       base + "&referrer=utm_source%3DPromoBox%26utm_medium%3Dkelvo_referral%26utm_term%3D" +
           kPackage},
      {"OpenSelf", "kelvo_referral", ADS::AdType::None, "", true,
       base + "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkelvo_referral"},
      {"", "kelvo_referral", ADS::AdType::Interstitial, "spring", false, base},
      {"Banner", "", ADS::AdType::None, "", true, base + "&referrer=utm_source%3DBanner"},
      {"Ads", "kelvo_referral", ADS::AdType::Interstitial, "spring", false,
       base + "&referrer=utm_source%3DAds%26utm_medium%3Dkelvo_referral%26utm_term%3D" + kPackage +
           "%26utm_content%3DInterstitial%26utm_campaign%3Dspring"},
      {"Ads", "m", ADS::AdType::Small, "", true,
       base + "&referrer=utm_source%3DAds%26utm_medium%3Dm%26utm_content%3DSmall"},
      // Nothing is encoded: the values reach the store as they stand.
      {"a b&c", "x=y", ADS::AdType::None, "", true,
       base + "&referrer=utm_source%3Da b&c%26utm_medium%3Dx=y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(ConstSettings::GetUTMLink("com.other.app", c.source, c.medium, c.content, c.campaign,
                                        c.self),
              c.link);
  }
}

TEST_F(StoreLinkTest, AnAliasShorterThanTwoCharactersIsRefused) {
  for (const char* alias : {"a", ""}) {
    log_.Clear();
    EXPECT_EQ(ConstSettings::GetMarketURL(alias), "");
    EXPECT_EQ(ConstSettings::GetUTMLink(alias, "PromoBox", "kelvo_referral"), "");
    // Each of the two getters reports once, and the clearing at the top of the loop keeps the
    // count per alias.
    EXPECT_EQ(log_.Count(kEmptyAliasError), 2) << '"' << alias << '"';
  }
  // The desktop players give no page either, but without complaint.
  StartPlayer({.platform = RuntimePlatform::WindowsPlayer});
  log_.Clear();
  EXPECT_EQ(ConstSettings::GetUTMLink("com.other.app", "PromoBox", "kelvo_referral"), "");
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(StoreLinkTest, TheVersionNumberReadsThePlatformVersion) {
  player().application().version = "2.3.14";
  EXPECT_EQ(ConstSettings::GetVersionNumber(), 2314u);
}

TEST_F(StoreLinkTest, IconPathsStayInThePromotionFolderWhichIsMadeOnDemand) {
  const std::filesystem::path folder = engine::Application::persistentDataPath() + "/KelvoPromo/";
  // Must hold before the first call, or the last check could not show that asking for a path made
  // the folder.
  ASSERT_FALSE(std::filesystem::exists(folder));
  // The file name is what stands before the first slash, plus .png. So "../../outside" keeps ".."
  // and becomes "...png", a plain file name and no step upward, and "/etc/passwd" keeps nothing
  // and becomes ".png".
  const std::pair<const char*, const char*> cases[] = {
      {"com.x.y/extra", "com.x.y.png"}, {"com.x.y", "com.x.y.png"}, {"..", "...png"},
      {"../../outside", "...png"},      {"/etc/passwd", ".png"},
  };
  for (const auto& [alias, file] : cases) {
    SCOPED_TRACE(alias);
    const std::optional<std::string> path = ConstSettings::GetStorageIconPath(alias);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, folder.string() + file);
    // weakly_canonical accepts a path whose last part does not exist, as the icon file is not
    // written here; canonical needs an existing folder, which the call above has made.
    EXPECT_EQ(std::filesystem::weakly_canonical(*path).parent_path(),
              std::filesystem::canonical(folder));
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(StoreLinkTest, AFolderThatCannotBeMadeGivesNoIconPath) {
  // The temporary stream closes at the end of the statement, so a plain file holds the folder's
  // name before the path is asked for.
  std::ofstream(engine::Application::persistentDataPath() + "/KelvoPromo") << "a file in the way";
  EXPECT_FALSE(ConstSettings::GetStorageIconPath("com.x.y"));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Create storage icon"));
}

}  // namespace
