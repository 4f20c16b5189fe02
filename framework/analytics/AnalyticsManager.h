// The analytics hub: every event of the system passes its name test, its optional debug line
// and, on a phone or tablet, goes to each subscribed back end.
#pragma once

#include <optional>
#include <string>

#include "engine/analytics/AnalyticsService.h"
#include "framework/analytics/AnalyticsEvents.h"
#include "framework/services/EventAccessor.h"
#include "framework/services/Listener.h"

namespace Kelvo {

class AnalyticsManager {
 public:
  using FieldValue = engine::AnalyticsValue;
  // Ordered by field name: the order in which ConvertFieldsToString writes them.
  using Fields = engine::AnalyticsEventData;
  using EventHandler = Listener<const std::string&, const std::optional<Fields>&>;

  static constexpr size_t kMaxEventNameLength = 40;

  // A name of 1 to 40 characters passes; any other is refused with an error line. On Android
  // and iOS the event then goes to the back ends in subscription order; the first back end
  // that throws ends the walk, logged under "AnalyticsManager".
  static void Log(const std::string& event_name,
                  const std::optional<Fields>& fields = std::nullopt);
  static void Log(const std::string& event_name, const std::string& field_name, FieldValue value);
  static void Log(AnalyticsEvents event, const std::string& field_name, FieldValue value);
  // The member's name with the one field "message" = value.
  static void Log(AnalyticsEvents event, const std::string& value);

  // name + ":" + value for each field, joined with ";"; empty for none.
  static std::string ConvertFieldsToString(const std::optional<Fields>& fields);

  // Subscribing and unsubscribing are safe from any thread once the hub is in use; its first
  // use (a log or a subscription) must come from the frame loop, as it subscribes the hub to
  // scene changes and posts "StartApplication" to the next frame. A listener already listed is
  // not added again.
  static const EventAccessor<const std::string&, const std::optional<Fields>&> OnLogEvent;
};

}  // namespace Kelvo
