/*
 * Turns a reminder given in minutes into one native notification for tomorrow. Awake delays the
 * work and Build does it at once, and both end in Schedule, which checks the repeat mark, picks
 * the text, works out the absolute time and calls the native builder.
 */
#include "audio/notifications/NotificationBuilder.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/localization/Languages.h"
#include "framework/services/DelayedCallHandler.h"

namespace Kelvo {

namespace {

// Local midnight of today, plus one day and `minutes`, counted on the local calendar so that a
// change of daylight saving time in between keeps the wall-clock minute.
std::chrono::system_clock::time_point TomorrowAt(int64_t minutes) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_mday += 1;
  local.tm_hour = 0;
  local.tm_sec = 0;
  // mktime carries the excess over: 1110 minutes become 18:30, and day 32 of January becomes 1
  // February.
  local.tm_min = static_cast<int>(minutes);
  // -1 makes mktime work out whether daylight saving applies tomorrow; keeping today's flag could
  // move the result by an hour on a change.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

void NotificationBuilder::Awake() {
  if (!awakeBuild) return;
  DelayedCallHandler::Invoke(
      this,
      [indicator = prefsIndicatorName, reminder = info, texts = localizedText] {
        Schedule(indicator, reminder, texts);
      },
      3.0f, false, true);
}

void NotificationBuilder::Build() const { Schedule(prefsIndicatorName, info, localizedText); }

const NotificationBuilder::LocalizedNotify* NotificationBuilder::SelectText(
    Languages::Language lang) const {
  return Select(localizedText, lang);
}

void NotificationBuilder::Schedule(const std::string& indicator,
                                   NativeNotifications::Builder reminder,
                                   const std::vector<LocalizedNotify>& texts) {
  // Both conditions are needed: a one-time reminder, or a repeating one without a preference name,
  // is scheduled on every call.
  if (reminder.repeatRate != 0 && !indicator.empty()) {
    if (engine::PlayerPrefs::HasKey(indicator)) return;
    engine::PlayerPrefs::SetString(indicator, "1");
  }
  const Languages::Language lang = Languages::GetLanguage();
  const LocalizedNotify* text = Select(texts, lang);
  if (!text) {
    engine::Log::Error("NotificationBuilder: localized text for " + Languages::LanguageName(lang) +
                       " not found.");
    return;
  }
  // targetTime goes in as minutes and comes out as epoch milliseconds. With 0 minutes it becomes
  // tomorrow's midnight, which is not zero, so the native Build does not take it for unset.
  reminder.TargetTime(TomorrowAt(reminder.targetTime));
  reminder.title = text->title;
  reminder.message = text->message;
  reminder.Build();
}

const NotificationBuilder::LocalizedNotify* NotificationBuilder::Select(
    const std::vector<LocalizedNotify>& texts, Languages::Language lang) {
  // The first match wins, so a duplicate entry for a language is ignored.
  for (const LocalizedNotify& entry : texts)
    if (entry.lang == lang) return &entry;
  const Languages::Language main = Languages::GetMainLanguage();
  // The main language was the one just searched for, so a second pass would find nothing.
  if (lang == main) return nullptr;
  for (const LocalizedNotify& entry : texts)
    if (entry.lang == main) return &entry;
  return nullptr;
}

}  // namespace Kelvo
