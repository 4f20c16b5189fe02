// The engine's analytics service: custom events by name, with or without a field map. Nothing
// leaves the device; every accepted event is recorded for the run so that tests can read it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, int, float>;
// Ordered by field name, so that every walk over a field map sees the same order.
using AnalyticsEventData = std::map<std::string, AnalyticsValue>;

enum class AnalyticsResult { Ok, InvalidData };

struct AnalyticsEvent {
  std::string name;
  std::optional<AnalyticsEventData> data;  // none for an event sent without data
  bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
 public:
  // An empty name is refused with InvalidData and not recorded.
  static AnalyticsResult CustomEvent(const std::string& name);
  static AnalyticsResult CustomEvent(const std::string& name, const AnalyticsEventData& data);
  // The events accepted in this run, oldest first.
  static const std::vector<AnalyticsEvent>& sentEvents();
};

}  // namespace engine
