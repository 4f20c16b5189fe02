// The web-analytics back end's one routine.
#include "framework/analytics/GoogleAnalytics.h"

namespace Kelvo::AnalyticsLog {

engine::Routine GoogleAnalytics::Process(std::string /*url*/) { co_return; }

}  // namespace Kelvo::AnalyticsLog
