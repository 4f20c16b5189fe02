// The analytics back end that forwards the hub's events to the engine's analytics service.
#pragma once

#include <optional>
#include <string>

#include "framework/analytics/AnalyticsManager.h"

namespace Kelvo::AnalyticsLog {

class AnalyticsEngineLog {
 public:
  // Start-up method before the first scene: after the gate, subscribes Log to the hub. The hub
  // lists a listener once, so calling it again does not double the events.
  static void Subscrbe();
  // Start and close go without data; "LogScreen" goes as {screen: the "message" field} and only
  // with that field; other events go with their fields, or without data when they have none.
  static void Log(const std::string& event, const std::optional<AnalyticsManager::Fields>& fields);
  // A custom event without data.
  static void LogEvent(const std::string& event);
};

}  // namespace Kelvo::AnalyticsLog
