#include "framework/FrameworkStartup.h"

#include "framework/analytics/AnalyticsEngineLog.h"
#include "framework/analytics/AnalyticsFirebase.h"
#include "framework/analytics/GoogleAnalytics.h"
#include "framework/settings/AwakeStatic.h"

namespace Kelvo {

// Each method calls AwakeStatic::Done first, except those the engine runs ungated.
void RegisterFrameworkStartup() {
  AwakeStatic::Register("Kelvo.AnalyticsLog.AnalyticsEngineLog.Subscrbe",
                        &AnalyticsLog::AnalyticsEngineLog::Subscrbe, true);
  AwakeStatic::Register("Kelvo.AnalyticsLog.GoogleAnalytics.StaticAwake",
                        &AnalyticsLog::GoogleAnalytics::StaticAwake, true);
  AwakeStatic::Register("Kelvo.AnalyticsLog.AnalyticsFirebase.Subscribe",
                        &AnalyticsLog::AnalyticsFirebase::Subscribe);
}

}  // namespace Kelvo
