// The store version check: versions ordered component by component, what a comparison stores,
// the update prompt through taps on day 13 and day 15 after the first sighting, the store page
// read from a loopback server, the update button, and the empty check step of the product.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/FrameworkTemplates.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/panels/WarningPanel.h"
#include "framework/prompts/CheckVersionModule.h"
#include "framework/prompts/UpdateAppButton.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/ui/CanvasConstructor.h"
#include "framework/utils/ConstSettings.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VersionText.h"
#include "platform/AppStore.h"
#include "platform/UrlLauncher.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

// Short names for the two preferences that belong together: the newer version found in the store,
// and the time at which an update was first seen.
constexpr const char* kStored = CheckVersionModule::requereUpdateVersionPref;
constexpr const char* kFirstSeen = CheckVersionModule::firstRequereUpdatePref;

// Needs no player, so it is a plain test without the fixture. A missing component counts as zero,
// which makes 1.2 equal to 1.2.0 but older than 1.2.0.1. Text that is no version on either side is
// never newer, so a store page with odd content cannot start a prompt; 4294967296 is one past the
// 32-bit range and is refused too.
TEST(VersionTextTest, VersionsCompareComponentByComponentAsNumbers) {
  struct Case {
    const char* candidate;
    const char* base;
    bool newer;
  };
  const Case cases[] = {
      {"1.2.4", "1.2.3", true},
      {"1.2.3", "1.2.4", false},
      {"1.3.0", "1.2.10", true},
      {"1.2.10", "1.3.0", false},
      {"1.2.10", "1.2.9", true},
      {"2.0", "1.99.99", true},
      {"1.2", "1.2.0", false},
      {"1.2.0.1", "1.2", true},
      {"1.2.3", "1.2.3", false},
      {"1.2.3-beta", "1.2.2", true},
      {"", "1.0", false},
      {"1.0", "", false},
      {"Varies with device", "1.0", false},
      {"1..2", "1.0", false},
      {"-1", "0", false},
      {"4294967296", "1", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VersionText::IsNewer(c.candidate, c.base), c.newer)
        << c.candidate << " against " << c.base;
  // The utility that joins the digits stays as it was for its other callers.
  EXPECT_EQ(ConstSettings::GetVersionNumber("1.2.10"), 1210u);
}

class VersionCheckTest : public testing_support::PlayerTest {
 protected:
  VersionCheckTest() {
    RegisterFrameworkTemplates();
    player().application().version = "1.2.3";
    AnalyticsManager::OnLogEvent +=
        [this](const std::string& name, const std::optional<AnalyticsManager::Fields>& fields) {
          // Other events are skipped, and so are those without fields, because fields->at on an
          // empty optional must not be reached.
          if (name != "VersionApplication" || !fields) return;
          events_.push_back(std::get<std::string>(fields->at("message")));
        };
  }
  // A stored newer version first seen `days` ago.
  void SeenDaysAgo(int days) {
    PlayerPrefs::SetString(kStored, "1.3.0");
    // Writes the stamp through the helper and reads it back, so the test changes the format the
    // product itself uses. For 13 days it takes off 1,123,200,000,000 microseconds, which ages the
    // sighting without touching the clock.
    Utils::SetCurrentTimeToPref(kFirstSeen);
    const int64_t now = std::stoll(PlayerPrefs::GetString(kFirstSeen));
    const auto ago = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::days(days));
    PlayerPrefs::SetString(kFirstSeen, std::to_string(now - ago.count()));
  }
  void Tap(const std::string& name) {
    // A failed assertion leaves just this helper: the step is skipped, and the test goes on to its
    // own checks.
    ASSERT_TRUE(player().TapObject(name)) << name;
    // Runs a frame, so that callers see the state after the tap has been handled.
    player().Step();
  }

  std::vector<std::string> events_;
};

// Follows the pair of preferences through its life: the first newer version writes both, a later
// one replaces the version but keeps the first sighting, and a version that is not newer removes
// both. The deadline thus counts from the first notice and is not put off by each new release.
TEST_F(VersionCheckTest, ANewerStoreVersionIsStoredWithItsFirstSightingAndAnyOtherClearsBoth) {
  std::vector<std::string> checked;
  // The event is raised after every comparison, even when nothing newer was found, as the third
  // entry in the expected list shows.
  CheckVersionModule::OnVersionChecked += [&](const std::string& v) { checked.push_back(v); };
  CheckVersionModule::CompareVersion("1.2.4");
  EXPECT_EQ(PlayerPrefs::GetString(kStored), "1.2.4");
  const std::string firstSeen = PlayerPrefs::GetString(kFirstSeen);
  EXPECT_FALSE(firstSeen.empty());
  EXPECT_TRUE(CheckVersionModule::IsAvailableUpdateApp());

  // The stamp counts microseconds, so after two milliseconds a rewritten one would differ from the
  // text saved above. Without the pause an overwrite might go unnoticed.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  CheckVersionModule::CompareVersion("1.2.10");
  EXPECT_EQ(PlayerPrefs::GetString(kStored), "1.2.10");
  EXPECT_EQ(PlayerPrefs::GetString(kFirstSeen), firstSeen);

  // The own version caught up: nothing left behind.
  player().application().version = "1.2.10";
  // Availability is worked out against the running version at the moment of the call, so it is
  // already false although the stored version is only removed by the next comparison.
  EXPECT_FALSE(CheckVersionModule::IsAvailableUpdateApp());
  CheckVersionModule::CompareVersion("1.2.10");
  EXPECT_FALSE(PlayerPrefs::HasKey(kStored));
  EXPECT_FALSE(PlayerPrefs::HasKey(kFirstSeen));
  EXPECT_EQ(checked, (std::vector<std::string>{"1.2.4", "1.2.10", "1.2.10"}));
}

TEST_F(VersionCheckTest, AComparisonOrdersTheVersionsByTheirComponents) {
  struct Case {
    const char* own;
    const char* store;
    bool stored;
  };
  // Joined digits get the first two wrong: the second would end in a forced quit two weeks on.
  for (const Case c : {Case{"1.2.10", "1.3.0", true}, Case{"1.3.0", "1.2.10", false},
                       Case{"1.2.3", "1.2.4", true}, Case{"1.2.4", "1.2.3", false}}) {
    SCOPED_TRACE(std::string(c.own) + " against the store's " + c.store);
    player().application().version = c.own;
    CheckVersionModule::CompareVersion(c.store);
    // The preferences carry over from case to case. The second and fourth cases therefore also
    // show that what the case before them stored has been cleared.
    EXPECT_EQ(PlayerPrefs::HasKey(kStored), c.stored);
    EXPECT_EQ(PlayerPrefs::HasKey(kFirstSeen), c.stored);
    EXPECT_EQ(CheckVersionModule::IsAvailableUpdateApp(), c.stored);
  }
}

// The preference is written directly here, bypassing the comparison, to cover any text that may be
// found in the store. 1.10.0 counts as later than 1.2.3 because 10 is greater than 2 in the second
// component.
TEST_F(VersionCheckTest, OnlyAStoredLaterVersionMakesAnUpdateAvailable) {
  struct Case {
    const char* stored;
    bool available;
  };
  for (const Case c : {Case{"0", false}, Case{"-1", false}, Case{"", false}, Case{"1.2.3", false},
                       Case{"1.2.2", false}, Case{"1.10.0", true}}) {
    SCOPED_TRACE(c.stored);
    PlayerPrefs::SetString(kStored, c.stored);
    EXPECT_EQ(CheckVersionModule::IsAvailableUpdateApp(), c.available);
  }
}

// Thirteen days is still inside the period in which the update may be declined, so No simply
// closes the box and the player keeps running.
TEST_F(VersionCheckTest, ThirteenDaysAfterTheFirstSightingCancelClosesThePrompt) {
  SeenDaysAgo(13);
  CheckVersionModule::ShowCheckResult();
  player().Step();
  ASSERT_TRUE(WarningPanel::IsShown());
  Tap("No");
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_FALSE(engine::Application::quitRequested());
  EXPECT_EQ(events_, std::vector<std::string>{"Cancel update"});

  // A tap beside the box cancels it too.
  CheckVersionModule::ShowCheckResult();
  player().Step();
  player().Tap({10, 10});
  player().Step();
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_EQ(events_, (std::vector<std::string>{"Cancel update", "Cancel update"}));
}

// Past the period the choice is to update or to leave. The sighting is 15 days old here and 13 in
// the test above, so the two enclose the limit without depending on the exact moment.
TEST_F(VersionCheckTest, FifteenDaysAfterTheFirstSightingCancelQuitsAndTheBoxStays) {
  SeenDaysAgo(15);
  CheckVersionModule::ShowCheckResult();
  player().Step();
  // A tap beside the box is now ignored, and it leaves neither an event nor a quit request. This
  // has to be checked before No is tapped, since that writes the event.
  player().Tap({10, 10});
  player().Step();
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_TRUE(events_.empty());
  Tap("No");
  // The box remains after No as well, so the player cannot slip past it while the quit is under
  // way.
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(events_, std::vector<std::string>{"Cancel update"});
  EXPECT_TRUE(engine::Application::quitRequested());
}

// The sighting is one day old, so the prompt could be declined. Accepting hands the market address
// to the launcher once and keeps the box, so whoever comes back without updating still finds it.
TEST_F(VersionCheckTest, AcceptOpensTheStorePageAndLeavesThePromptUp) {
  SeenDaysAgo(1);
  CheckVersionModule::ShowCheckResult();
  player().Step();
  Tap("Yes");
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(events_, std::vector<std::string>{"Choice update"});
  ASSERT_EQ(platform::UrlLauncher::opened().size(), 1u);
  EXPECT_EQ(platform::UrlLauncher::opened()[0], ConstSettings::GetApplicationMarketURL());
}

TEST_F(VersionCheckTest, AFreshInstallNeverSeesThePrompt) {
  // Runs the start-up step and lets time pass before asking for the prompt. The missing date of a
  // last check shows that this step did not read the store page on its own.
  CheckVersionModule::StaticAwake();
  player().RunFor(1);
  CheckVersionModule::ShowCheckResult();
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_FALSE(PlayerPrefs::HasKey(kStored));
  EXPECT_FALSE(PlayerPrefs::HasKey(CheckVersionModule::dataLastCheckVersionPref));
}

// The store page served on loopback.
class StorePageTest : public VersionCheckTest {
 protected:
  // server_ is declared at the end of the class but exists before this body runs, so its address
  // can be given to the store here. The switch is static and one test turns it off, so it is set
  // again for every test.
  StorePageTest() {
    platform::AppStore::SetWebPagesAddress(server_.url(""));
    CheckVersionModule::allow_loopback_http = true;
  }
  // Builds the smallest page the reader accepts: the marker text, followed by the version inside
  // nested elements. Callers pass other text in place of a version to get a page with a marker but
  // no usable number.
  static std::string Page(const std::string& version) {
    return "<html><div class=\"row\"><div>Current Version</div><span class=\"v\"><div>" + version +
           "</div></span></div></html>";
  }
  // Reads the page to its end (bounded in wall time: the transfer runs on the real clock).
  void Read() {
    // The download is a coroutine that advances with the player's frames, so the loop below has to
    // keep stepping it. The yield gives the server's thread a chance to answer meanwhile.
    engine::Coroutine reading =
        CoroutineHandler::Start(CheckVersionModule::DownloadVersionGooglePlay());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (reading.IsRunning() && std::chrono::steady_clock::now() < end) {
      player().Step();
      std::this_thread::yield();
    }
    // Tells a finished read from one that ran into the five seconds. The frame after it lets a
    // prompt opened at the end of the read appear.
    ASSERT_FALSE(reading.IsRunning());
    player().Step();
  }
  static constexpr const char* kPath = "/store/apps/details";

  testing_support::LoopbackServer server_;
};

TEST_F(StorePageTest, ALaterVersionOnThePageIsStoredAndPrompted) {
  std::string query;
  server_.Handle(kPath, [&query](const httplib::Request& request, httplib::Response& response) {
    query = request.get_param_value("id") + " " + request.get_param_value("hl");
    response.set_content(Page("1.3.0"), "text/html");
  });
  // Joined digits would make 1.2.10 (1210) the later one and miss the update.
  player().application().version = "1.2.10";
  Read();
  // The page is asked for by the application's identifier and in English, because the marker
  // searched for is the English label.
  EXPECT_EQ(query, engine::Application::identifier() + " en");
  EXPECT_EQ(PlayerPrefs::GetString(kStored), "1.3.0");
  // A successful read also records the date of the check, in contrast to the failed read tested
  // below.
  EXPECT_TRUE(PlayerPrefs::HasKey(CheckVersionModule::dataLastCheckVersionPref));
  EXPECT_TRUE(WarningPanel::IsShown());
}

// A page that was read but gave no version counts as checked, so the date is stored, yet no
// comparison follows. A marker at the very start of the page is treated as if there were none.
TEST_F(StorePageTest, PagesWithoutAUsableVersionCompareNothing) {
  struct Case {
    const char* name;
    std::string page;
  };
  const Case cases[] = {
      {"no marker", "<html><div>1.3.0</div></html>"},
      {"the marker first", ">Current Version<<div>1.3.0</div>"},
      {"no digits after the marker", Page("Varies with device")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 1.2.2 is older than the running 1.2.3, so any comparison would either replace or clear it.
    // Finding it unchanged therefore proves that none took place, and being older it raises no
    // prompt.
    PlayerPrefs::SetString(kStored, "1.2.2");
    server_.Answer(kPath, 200, c.page, "text/html");
    Read();
    EXPECT_EQ(PlayerPrefs::GetString(kStored), "1.2.2");
    EXPECT_TRUE(PlayerPrefs::HasKey(CheckVersionModule::dataLastCheckVersionPref));
    EXPECT_FALSE(WarningPanel::IsShown());
  }
}

// A failure must not lose what is known already: the stored 1.3.0 stays and still leads to the
// prompt. The date of the last check is not written, so the failed attempt does not count as a
// check.
TEST_F(StorePageTest, AFailedReadIsLoggedAndThePromptRunsOnWhatIsStored) {
  server_.Answer(kPath, 404, "gone");
  SeenDaysAgo(2);
  Read();
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Check version on market fail! Error:HTTP"));
  EXPECT_FALSE(PlayerPrefs::HasKey(CheckVersionModule::dataLastCheckVersionPref));
  EXPECT_EQ(PlayerPrefs::GetString(kStored), "1.3.0");
  EXPECT_TRUE(WarningPanel::IsShown());
}

// Turns off the switch the fixture set, so the plain HTTP address is refused before a request goes
// out. The server would offer 9.0.0, so both the hit count and the missing preference show that
// its page was not used.
TEST_F(StorePageTest, OnlyTheStoresOwnHttpsPagesAreReadOutsideTests) {
  server_.Answer(kPath, 200, Page("9.0.0"), "text/html");
  CheckVersionModule::allow_loopback_http = false;
  Read();
  EXPECT_EQ(server_.hits(kPath), 0);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Check version on market fail! Error:"));
  EXPECT_FALSE(PlayerPrefs::HasKey(kStored));
}

// Builds the button by hand on a canvas of its own, with an event system and an input module to
// deliver the taps.
class UpdateAppButtonTest : public VersionCheckTest {
 protected:
  engine::GameObject* AddButton() {
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    engine::RectTransform* canvas = nullptr;
    // The canvas comes back through the last argument, which has to be filled before the button
    // can be placed under it.
    CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
    engine::GameObject* button = CanvasConstructor::AddObject(
        "Update", canvas, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 120, 120}, 0.5f, 0.5f);
    button->AddComponent<engine::Image>()->sprite = "btn_Update";
    // Added after the image, and it decides at this point whether the button shows: the caller
    // gets an object whose active state already reflects the stored version.
    button->AddComponent<UpdateAppButton>();
    return button;
  }
};

TEST_F(UpdateAppButtonTest, OnAndroidTheButtonShowsOnceANewerVersionIsReportedAndOpensTheStore) {
  engine::GameObject* button = AddButton();
  player().Step();
  EXPECT_FALSE(button->activeSelf());
  // The running version is 1.2.3 itself, so this report is not newer and the button stays hidden.
  // 1.3 then wins in the second component, 3 against 2, and the button appears during the call,
  // with no frame in between.
  CheckVersionModule::CompareVersion("1.2.3");
  EXPECT_FALSE(button->activeSelf());
  CheckVersionModule::CompareVersion("1.3");
  EXPECT_TRUE(button->activeSelf());
  player().Step();
  Tap("Update");
  EXPECT_EQ(events_, std::vector<std::string>{"Click Update button"});
  ASSERT_EQ(platform::UrlLauncher::opened().size(), 1u);
  EXPECT_EQ(platform::UrlLauncher::opened()[0], ConstSettings::GetApplicationMarketURL());
}

TEST_F(UpdateAppButtonTest, AKnownUpdateShowsItAtOnceAndOtherPlatformsNever) {
  PlayerPrefs::SetString(kStored, "1.3.0");
  // No frame runs before this check, so a stored update must be seen while the component is being
  // added.
  EXPECT_TRUE(AddButton()->activeSelf());
  // A new player needs what the fixture's constructor did for the first one, so the templates are
  // registered and the version is set again, this time on another platform.
  RestartPlayer();
  RegisterFrameworkTemplates();
  player().application().version = "1.2.3";
  player().application().platform = engine::RuntimePlatform::IPhonePlayer;
  // Stored again so that an update is known here too, which leaves the platform as the reason for
  // the hidden button.
  PlayerPrefs::SetString(kStored, "1.3.0");
  engine::GameObject* button = AddButton();
  EXPECT_FALSE(button->activeSelf());
  // A newer version reported later must not bring the button up either, so both ways of showing it
  // are closed on this platform.
  CheckVersionModule::CompareVersion("2.0");
  EXPECT_FALSE(button->activeSelf());
}

}  // namespace
