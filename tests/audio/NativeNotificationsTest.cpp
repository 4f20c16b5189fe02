// Local notifications through the plug-in stand-in of the simulated device: what the builder
// hands over and in which order, the refusal without a target time, the bridge switched off by a
// missing plug-in or a failing call, and the scene component's choice of text, its once-only
// repeating reminder and its call that outlives the scene.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/notifications/NativeNotifications.h"
#include "audio/notifications/NotificationBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/localization/Languages.h"
#include "platform/java/JavaVm.h"
#include "platform/java/NotificationPlugin.h"
#include "tests/support/PlayerTest.h"

using engine::LogLevel;
using Kelvo::NativeNotifications;
using Kelvo::NotificationBuilder;
using Languages::Language;
using platform::java::JavaVm;
using platform::java::NotificationPlugin;

namespace {

// The same text is expected for a missing class and for a call that fails, so the log alone
// doesn't tell the two apart.
constexpr const char* kFailure =
    "NativeNotifications: com.kelvoplugins.notification.Notification class not found!\n";

int64_t NowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Leaves out calls to other Java classes, so the tests can compare exact lists and counts. The
// order of the calls is kept.
std::vector<std::string> PluginCalls() {
  std::vector<std::string> methods;
  for (const JavaVm::CallRecord& call : JavaVm::calls())
    if (call.class_name == NotificationPlugin::kClassName) methods.push_back(call.method);
  return methods;
}

class NativeNotificationsTest : public testing_support::PlayerTest {
 protected:
  NativeNotificationsTest() { StartPlayer(); }
  // The language the game runs in, as a saved choice read back without a language storage.
  static void UseLanguage(Language lang) {
    // The tests write this after a restart and before Build, so the component finds the language
    // when it chooses its text.
    engine::PlayerPrefs::SetInt(Languages::kCurrentLanguagePref, static_cast<int>(lang));
  }
  static NotificationBuilder* AddReminder(std::vector<NotificationBuilder::LocalizedNotify> texts,
                                          int64_t repeatRate = 0, bool awake = false) {
    // The fields are filled in after AddComponent, and the component decides on waking whether to
    // build. The scope covers the whole set-up so that awakeBuild and the texts are in place by
    // then.
    engine::Player::ConstructionScope building(engine::Player::Current());
    auto* reminder = engine::GameObject::Create("Reminder")->AddComponent<NotificationBuilder>();
    reminder->awakeBuild = awake;
    reminder->prefsIndicatorName = "reminderSet";
    // A target time has to be given, since a build without one is refused. The tests with this
    // component don't check the value.
    reminder->info.targetTime = 600;
    reminder->info.repeatRate = repeatRate;
    reminder->localizedText = std::move(texts);
    return reminder;
  }
};

TEST_F(NativeNotificationsTest, TheBuilderHandsItsTenValuesToThePluginAfterItsChannel) {
  // Both tests that look for the Debug line of Build switch this on first.
  player().application().isDebugBuild = true;
  NativeNotifications::Builder note("Ahoy", "Dig!");
  note.OpenIntent("open:map").StyleType(2).Background("bg_sea");
  note.repeatRate = 86400000;
  note.sound = false;
  note.url = "https://example.org/";
  note.channelName = "Reminders";
  note.targetTime = 1700000000000;
  note.Build();

  ASSERT_EQ(PluginCalls(),
            (std::vector<std::string>{"setNotifyChannelName", "initNotificationToTime"}));
  // The last call is the notification itself, because the channel name goes over before it. The
  // values are typed as well as ordered: the times are 64-bit, the flags 8-bit and the style
  // 32-bit.
  const platform::java::Args handed = JavaVm::calls().back().args;
  EXPECT_EQ(handed, (platform::java::Args{"Ahoy", "Dig!", int64_t{1700000000000}, int64_t{86400000},
                                          "open:map", int8_t{0}, int8_t{1}, "https://example.org/",
                                          int32_t{2}, "bg_sea"}));
  // Setting the channel name saves nothing by itself. It only shows up as a property of the one
  // notification that follows.
  ASSERT_EQ(NotificationPlugin::Saved().size(), 1u);
  EXPECT_EQ(NotificationPlugin::Saved()[0].channelName, "Reminders");
  EXPECT_TRUE(log_.Contains(LogLevel::Debug,
                            "Build NativeNotification: Ahoy | Dig!\nTarget: "
                            "1700000000000 Repeat: 86400000\nStyle: 2 bg: bg_sea"));
  // This query is a plug-in call too and is recorded like the others, which matters for the count
  // at the end of the test.
  EXPECT_EQ(NativeNotifications::CallNative<std::string>("getAllSavedNotificationsString", {}),
            "1700000000000 | Ahoy | Dig! | repeat 86400000\n");

  // Without a channel name only the notification itself goes over.
  NativeNotifications::Builder("Two", "").DelaySeconds(60).Build();
  EXPECT_EQ(PluginCalls().back(), "initNotificationToTime");
  // The four are the channel name, the first notification, the query for the saved list and the
  // second notification. A channel call for "Two" would make it five.
  EXPECT_EQ(PluginCalls().size(), 4u);
}

TEST_F(NativeNotificationsTest, TheTargetTimeIsCountedFromNowInUtcMilliseconds) {
  // The clock is read before and after the builder reads it, so the target must lie between the
  // two readings plus 90000 ms, however slow the machine is.
  const int64_t before = NowMillis();
  NativeNotifications::Builder note;
  note.DelaySeconds(90);
  const int64_t after = NowMillis();
  EXPECT_GE(note.targetTime, before + 90000);
  EXPECT_LE(note.targetTime, after + 90000);
  note.TargetTime(std::chrono::system_clock::time_point(std::chrono::milliseconds(1234567)));
  // A given time point has no clock reading in it, so the result can be compared exactly.
  EXPECT_EQ(note.targetTime, 1234567);
}

TEST_F(NativeNotificationsTest, ANotificationWithoutTargetTimeIsRefused) {
  NativeNotifications::Builder("Ahoy", "Dig!").Build();
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "NativeNotifications: Unable to build a notification without target "
                            "time."));
  EXPECT_TRUE(PluginCalls().empty());
  // A refusal is the caller's mistake and not a failure of the plug-in, so the bridge must stay on
  // for later notifications.
  EXPECT_TRUE(NativeNotifications::valid_class());
}

// Both ways of failing must end alike: one message in the log, and a bridge that stays off until
// the next run.
TEST_F(NativeNotificationsTest, AMissingPluginOrAFailingCallSwitchesTheBridgeOffForTheRun) {
  struct Case {
    const char* name;
    void (*breakIt)();
  };
  // The first case takes the class away. The second keeps the class but empties its methods, so
  // the class is found and only the call fails.
  const Case cases[] = {
      {"plug-in not packed", [] { JavaVm::Remove(NotificationPlugin::kClassName); }},
      {"the call fails",
       [] { JavaVm::Define(NotificationPlugin::kClassName).static_methods.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before breakIt, because a new run brings the plug-in back and would undo the damage.
    RestartPlayer();
    c.breakIt();
    NativeNotifications::Builder note("Ahoy", "Dig!");
    // The delay gives the builder a target time. Without it the build would be refused before it
    // reached the bridge.
    note.DelaySeconds(60).Build();
    EXPECT_FALSE(NativeNotifications::valid_class());
    EXPECT_EQ(log_.Count(kFailure), 1);
    // Later calls do nothing, not even fail again.
    const size_t calls = JavaVm::calls().size();
    note.Build();
    EXPECT_EQ(NativeNotifications::CallNative<std::string>("getAllSavedNotificationsString", {}),
              std::nullopt);
    EXPECT_EQ(JavaVm::calls().size(), calls);
    EXPECT_EQ(log_.Count(kFailure), 1);
    // Empties the log so that the next case can again expect exactly one failure message.
    log_.Clear();
  }
  // A new run finds the plug-in again.
  RestartPlayer();
  EXPECT_TRUE(NativeNotifications::valid_class());
  // An empty string means that the plug-in answered and has nothing saved, while std::nullopt
  // above means that no answer came because the bridge was off.
  EXPECT_EQ(NativeNotifications::CallNative<std::string>("getAllSavedNotificationsString", {}), "");
}

TEST_F(NativeNotificationsTest, OffAndroidNothingIsCalled) {
  // Replaces the run begun by the fixture's constructor with one on another platform.
  StartPlayer({.platform = engine::RuntimePlatform::IPhonePlayer});
  player().application().isDebugBuild = true;
  NativeNotifications::Builder("Ahoy", "Dig!").DelaySeconds(60).Build();
  EXPECT_TRUE(log_.Contains(LogLevel::Debug, "Build NativeNotification: Ahoy | Dig!"));
  EXPECT_TRUE(JavaVm::calls().empty());
  EXPECT_EQ(NativeNotifications::CallNative<std::string>("getAllSavedNotificationsString", {}),
            std::nullopt);
  // The platform alone holds the calls back here. The bridge doesn't count as failed, so no
  // failure is recorded against it.
  EXPECT_TRUE(NativeNotifications::valid_class());
}

// German is not among the project's languages, yet a German entry is used when there is one.
// Without it the English entry steps in, but a lone Russian entry is never taken for a German or
// an English player.
TEST_F(NativeNotificationsTest, TheTextIsThePlayersLanguageElseTheMainLanguage) {
  struct Case {
    Language current;
    std::vector<Language> entries;
    const char* title;  // null: none
  };
  // The project's languages are English (the main one) and Russian.
  const Case cases[] = {
      {Language::Russian, {Language::English, Language::Russian}, "ru"},
      {Language::German, {Language::English, Language::Russian}, "en"},
      {Language::German, {Language::German, Language::English}, "de"},
      {Language::German, {Language::Russian}, nullptr},
      {Language::English, {Language::Russian}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Languages::LanguageName(c.current));
    // Each case needs an empty list of saved notifications, as it expects either none or exactly
    // one.
    RestartPlayer();
    UseLanguage(c.current);
    std::vector<NotificationBuilder::LocalizedNotify> texts;
    for (Language lang : c.entries) {
      // The language code serves as the title, so the saved title shows which entry was chosen.
      const std::string code = lang == Language::English   ? "en"
                               : lang == Language::Russian ? "ru"
                                                           : "de";
      texts.push_back({lang, code, code + " message"});
    }
    AddReminder(texts)->Build();
    if (!c.title) {
      EXPECT_TRUE(NotificationPlugin::Saved().empty());
      // The message names the player's own language, even though the main language was tried as
      // well.
      EXPECT_TRUE(log_.Contains(LogLevel::Error, "NotificationBuilder: localized text for " +
                                                     Languages::LanguageName(c.current) +
                                                     " not found."));
      // Nothing was saved, so the checks below would read an element that doesn't exist and a null
      // title.
      continue;
    }
    ASSERT_EQ(NotificationPlugin::Saved().size(), 1u);
    EXPECT_EQ(NotificationPlugin::Saved()[0].title, c.title);
    EXPECT_EQ(NotificationPlugin::Saved()[0].message, std::string(c.title) + " message");
  }
}

TEST_F(NativeNotificationsTest, ARepeatingReminderIsScheduledOnTheFirstStartOnly) {
  struct Case {
    const char* name;
    int64_t repeatRate;
    bool hasText;
    // Notifications saved during each of three runs in a row. {1, 0, 0} means that the first start
    // schedules and the two later ones find the indicator and do nothing.
    std::vector<size_t> savedPerStart;
  };
  const Case cases[] = {
      {"repeating", 86400000, true, {1, 0, 0}},
      {"one-shot", 0, true, {1, 1, 1}},
      // The indicator is written before the text is looked for.
      {"repeating without its text", 86400000, false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one indicator key, so it is removed and the removal saved before the first
    // start. Otherwise the mark of one repeating case would stop the next.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    std::vector<size_t> saved;
    for (int start = 0; start < 3; ++start) {
      RestartPlayer();
      UseLanguage(Language::English);
      // The player's language is English, so an entry only in Russian leaves the component without
      // a usable text.
      const Language lang = c.hasText ? Language::English : Language::Russian;
      AddReminder({{lang, "Ahoy", "Dig!"}}, c.repeatRate)->Build();
      saved.push_back(NotificationPlugin::Saved().size());
      // The indicator has to be saved before the next restart, or the following start would not
      // know about this one.
      engine::PlayerPrefs::Save();
    }
    EXPECT_EQ(saved, c.savedPerStart);
    // A one-shot reminder leaves no indicator, so it is scheduled again on each start. The
    // repeating one without a text has its "1" from the first start on, though it never scheduled
    // anything.
    EXPECT_EQ(engine::PlayerPrefs::GetString("reminderSet"), c.repeatRate ? "1" : "");
  }
}

// The delay is narrowed down from both sides: nothing may be saved after 1 + 1.9 = 2.9 s, and one
// notification must be there after 3.1 s. The scene is changed at 1 s, while the call is still
// waiting.
TEST_F(NativeNotificationsTest, TheWokenComponentSchedulesAfterThreeSecondsEvenWhenItsSceneWent) {
  UseLanguage(Language::English);
  AddReminder({{Language::English, "Ahoy", "Dig!"}}, 0, true);
  // Not woken to build: it schedules nothing.
  AddReminder({{Language::English, "Idle", ""}});
  engine::SceneCatalog::Register("Elsewhere", [](engine::Scene&) {});
  player().RunFor(1);
  engine::SceneManager::LoadScene("Elsewhere");
  player().RunFor(1.9f);
  EXPECT_TRUE(NotificationPlugin::Saved().empty());
  // Confirms that the reminder's object is gone before the call is due, so what happens next can't
  // depend on the object still being there.
  EXPECT_FALSE(engine::GameObject::Find("Reminder"));
  player().RunFor(0.2f);
  ASSERT_EQ(NotificationPlugin::Saved().size(), 1u);
  EXPECT_EQ(NotificationPlugin::Saved()[0].title, "Ahoy");
  // The extra time would reveal a second scheduling, or a late one from the idle reminder.
  player().RunFor(5);
  EXPECT_EQ(NotificationPlugin::Saved().size(), 1u);
}

}  // namespace
