// The engine's analytics service, recording what it is sent.
#include "engine/analytics/AnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {
std::vector<AnalyticsEvent> sent;

// Ties the list to ProcessState's reset, so that recorded events belong to one run.
ProcessState::Entry reset([] { sent.clear(); });

// Both CustomEvent overloads end here. An event sent with an empty field map is stored with that
// map, so it compares unequal to one of the same name sent without data.
AnalyticsResult Record(const std::string& name, std::optional<AnalyticsEventData> data) {
  if (name.empty()) {
    Log::Error("Analytics: a custom event needs a name");
    return AnalyticsResult::InvalidData;
  }
  sent.push_back({name, std::move(data)});
  return AnalyticsResult::Ok;
}
}  // namespace

AnalyticsResult Analytics::CustomEvent(const std::string& name) {
  return Record(name, std::nullopt);
}

AnalyticsResult Analytics::CustomEvent(const std::string& name, const AnalyticsEventData& data) {
  return Record(name, data);
}

// This is the live list, not a copy: a later accepted event may move its elements.
const std::vector<AnalyticsEvent>& Analytics::sentEvents() { return sent; }

}  // namespace engine
