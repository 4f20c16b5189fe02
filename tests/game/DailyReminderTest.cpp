// The game's start-up scene schedules tomorrow's ten o'clock reminder in the player's language,
// as the device's notification plug-in receives it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "framework/localization/Languages.h"
#include "game/GameSetup.h"
#include "platform/java/NotificationPlugin.h"
#include "tests/support/PlayerTest.h"

using Languages::Language;
using platform::java::NotificationPlugin;

namespace {

// A fixed local zone three hours east of UTC, so the test means the same on any machine.
class DailyReminderTest : public testing_support::PlayerTest {
 protected:
  DailyReminderTest() : zone_(std::getenv("TZ") ? std::getenv("TZ") : "") {
    had_zone_ = std::getenv("TZ") != nullptr;
    setenv("TZ", "<+03>-3", 1);
    tzset();
  }
  ~DailyReminderTest() override {
    if (had_zone_)
      setenv("TZ", zone_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static std::tm Local(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local;
  }

 private:
  std::string zone_;
  bool had_zone_ = false;
};

TEST_F(DailyReminderTest, TomorrowsReminderAtTenIsScheduledInThePlayersLanguage) {
  struct Case {
    Language lang;
    const char* title;
    const char* message;
  };
  const Case cases[] = {
      {Language::English, "The pirates are waiting!",
       "New treasure lies buried on the island. Come and dig it up!"},
      {Language::Russian, "Пираты ждут!", "На острове зарыт новый клад. Приходи и откопай его!"},
      {Language::Chinese, "海盗们在等你！", "岛上埋着新的宝藏，快来把它挖出来吧！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Languages::LanguageName(c.lang));
    StartPlayer();
    InstallGame();
    player().Boot();
    Languages::SetLanguage(c.lang);
    player().RunFor(2.8f);
    EXPECT_TRUE(NotificationPlugin::Saved().empty());
    const std::time_t started = std::time(nullptr);
    player().RunFor(0.4f);
    ASSERT_EQ(NotificationPlugin::Saved().size(), 1u);
    const NotificationPlugin::Notification& note = NotificationPlugin::Saved()[0];
    EXPECT_EQ(note.title, c.title);
    EXPECT_EQ(note.message, c.message);
    EXPECT_EQ(note.channelName, "Reminders");
    EXPECT_EQ(note.repeatRate, 0);
    EXPECT_EQ(note.targetTime % 1000, 0);

    // Ten o'clock local time on the day after the start, which is 07:00 UTC.
    std::tm tomorrow = Local(started);
    tomorrow.tm_mday += 1;
    tomorrow.tm_hour = 12;
    std::mktime(&tomorrow);
    const std::tm target = Local(static_cast<std::time_t>(note.targetTime / 1000));
    if (Local(std::time(nullptr)).tm_yday != Local(started).tm_yday) continue;  // midnight passed
    EXPECT_EQ(target.tm_year, tomorrow.tm_year);
    EXPECT_EQ(target.tm_yday, tomorrow.tm_yday);
    EXPECT_EQ(target.tm_hour, 10);
    EXPECT_EQ(target.tm_min, 0);
    EXPECT_EQ(note.targetTime / 1000 % 86400, 7 * 3600);
  }
}

}  // namespace
