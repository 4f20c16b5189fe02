// The subscribed back end that delivers nothing.
#include "framework/analytics/AnalyticsFirebase.h"

#include "framework/settings/AwakeStatic.h"

namespace Kelvo::AnalyticsLog {

void AnalyticsFirebase::Subscribe() {
  AwakeStatic::Done("AnalyticsFirebase");
  AnalyticsManager::OnLogEvent += &Log;
}

void AnalyticsFirebase::Log(const std::string& /*event*/,
                            const std::optional<AnalyticsManager::Fields>& /*fields*/) {}

}  // namespace Kelvo::AnalyticsLog
