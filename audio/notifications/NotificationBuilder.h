// A scene component that schedules a reminder in the player's language for a set minute of the
// next day, a few seconds after its scene wakes.
#pragma once

#include <string>
#include <vector>

#include "audio/notifications/NativeNotifications.h"
#include "engine/core/Component.h"
#include "framework/localization/Language.h"

namespace Kelvo {

class NotificationBuilder : public engine::Component {
 public:
  struct LocalizedNotify {
    Languages::Language lang = Languages::Language::None;
    std::string title;
    std::string message;
  };

  bool awakeBuild = true;
  // Set for a repeating notification: it is scheduled once per installation, and this
  // preference remembers that it was.
  std::string prefsIndicatorName;
  // targetTime is read as minutes after midnight.
  NativeNotifications::Builder info;
  std::vector<LocalizedNotify> localizedText;

  // Schedules after 3 s of game time; the call outlives the scene.
  void Awake() override;
  void Build() const;
  // The entry of that language, else the main language's; null when neither has one.
  const LocalizedNotify* SelectText(Languages::Language lang) const;

 private:
  // Works on copies, so that a call made after the scene has gone still has its texts, and a
  // second build reads the minutes again rather than the first build's target.
  static void Schedule(const std::string& indicator, NativeNotifications::Builder reminder,
                       const std::vector<LocalizedNotify>& texts);
  static const LocalizedNotify* Select(const std::vector<LocalizedNotify>& texts,
                                       Languages::Language lang);
};

}  // namespace Kelvo
