// Forwarding analytics events to the engine's service.
#include "framework/analytics/AnalyticsEngineLog.h"

#include "engine/analytics/AnalyticsService.h"
#include "framework/settings/AwakeStatic.h"
#include "framework/utils/Utils.h"

namespace Kelvo::AnalyticsLog {

// Passes the framework's analytics events on to the engine's service. Subscribing marks this
// start-up step as done and adds Log as a listener, which then picks the form each event is sent
// in.
void AnalyticsEngineLog::Subscrbe() {
  AwakeStatic::Done("AnalyticsEngineLog");
  AnalyticsManager::OnLogEvent += &Log;
}

void AnalyticsEngineLog::Log(const std::string& event,
                             const std::optional<AnalyticsManager::Fields>& fields) {
  // Failures are logged here, so they do not reach the code that raised the event.
  try {
    if (event == EnumName(AnalyticsEvents::CloseApplication) ||
        event == EnumName(AnalyticsEvents::StartApplication)) {
      // Start and close events go out bare, even when fields came with them.
      LogEvent(event);
      return;
    }
    if (event == EnumName(AnalyticsEvents::LogScreen)) {
      if (!fields) return;
      const auto message = fields->find("message");
      if (message == fields->end()) return;
      // The text arrives as "message" but is sent as "screen"; without it nothing is sent.
      engine::Analytics::CustomEvent(event, {{"screen", message->second}});
      return;
    }
    if (fields && !fields->empty())
      engine::Analytics::CustomEvent(event, *fields);
    else
      LogEvent(event);
  } catch (...) {
    Utils::LogCurrentException("AnalyticsEngineLog");
  }
}

void AnalyticsEngineLog::LogEvent(const std::string& event) {
  engine::Analytics::CustomEvent(event);
}

}  // namespace Kelvo::AnalyticsLog
