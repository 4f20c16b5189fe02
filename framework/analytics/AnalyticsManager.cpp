// The analytics hub.
#include "framework/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/services/NextFrameCall.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

namespace {
using Handler = AnalyticsManager::EventHandler;
using HandlerList = std::vector<Handler>;

// Subscriptions replace the whole list under the lock; a log walks the list it took, so a
// subscription from another thread never changes a walk under way.
std::mutex mutex;
// Never null: the reset and both edits store a list, even if an empty one, so Log walks its copy
// without a test.
std::shared_ptr<const HandlerList> handlers = std::make_shared<const HandlerList>();
std::atomic<bool> initialised{false};

// The flag goes back together with the list, so the first use in the next run hooks up scene
// changes and the start event again.
engine::ProcessState::Entry reset([] {
  std::lock_guard lock(mutex);
  handlers = std::make_shared<const HandlerList>();
  initialised = false;
});

void LogStart() { AnalyticsManager::Log(EnumName(AnalyticsEvents::StartApplication)); }

void LogScreen(engine::Scene* /*previous*/, engine::Scene* next) {
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, next->name());
}

void EnsureInitialised() {
  // The exchange lets one caller through and sets the flag before the calls below, so a Log
  // reached from them returns here instead of subscribing twice.
  if (initialised.exchange(true)) return;
  engine::SceneManager::activeSceneChanged().Subscribe(&LogScreen);
  // Waiting a frame lets back ends that subscribe later in this frame still receive the start
  // event.
  NextFrameCall::Add(&LogStart);
}

void Subscribe(Handler handler) {
  EnsureInitialised();
  std::lock_guard lock(mutex);
  if (!handler || std::ranges::find(*handlers, handler) != handlers->end()) return;
  auto grown = std::make_shared<HandlerList>(*handlers);
  grown->push_back(std::move(handler));
  handlers = std::move(grown);
}

// The copy replaces the list only when something was erased. A walk already under way holds the
// older list and can still call the removed handler.
void Unsubscribe(const Handler& handler) {
  EnsureInitialised();
  std::lock_guard lock(mutex);
  auto shrunk = std::make_shared<HandlerList>(*handlers);
  if (std::erase(*shrunk, handler) > 0) handlers = std::move(shrunk);
}
}  // namespace

const EventAccessor<const std::string&, const std::optional<AnalyticsManager::Fields>&>
    AnalyticsManager::OnLogEvent{&Subscribe, &Unsubscribe};

void AnalyticsManager::Log(const std::string& event_name, const std::optional<Fields>& fields) {
  EnsureInitialised();
  if (event_name.empty() || event_name.size() > kMaxEventNameLength) {
    engine::Log::Error("AnalyticsManager :: Event argument length must be 1 .. " +
                       std::to_string(kMaxEventNameLength) + " characters!");
    return;
  }
  // Stands before the platform test, so the debug line also appears on a desktop, where no back
  // end is called.
  if (KelvoSettings::settings().analytics_manager_debug)
    engine::Log::Debug("AnalyticsManager :: " + event_name + " " + ConvertFieldsToString(fields));
  if (!engine::Application::isMobilePlatform()) return;
  std::shared_ptr<const HandlerList> listed;
  {
    // The lock covers only the copy of the pointer; the mutex is not recursive, so a handler that
    // logs or subscribes would deadlock if it were held during the walk.
    std::lock_guard lock(mutex);
    listed = handlers;
  }
  try {
    for (const Handler& handler : *listed) handler(event_name, fields);
  } catch (...) {
    Utils::LogCurrentException("AnalyticsManager");
  }
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& field_name,
                           FieldValue value) {
  Log(event_name, Fields{{field_name, std::move(value)}});
}

void AnalyticsManager::Log(AnalyticsEvents event, const std::string& field_name, FieldValue value) {
  Log(EnumName(event), field_name, std::move(value));
}

// Each short form calls the next longer one: LogScreen with "Menu" becomes the name "LogScreen"
// with {message: "Menu"} and ends in the first overload, where the checks are.
void AnalyticsManager::Log(AnalyticsEvents event, const std::string& value) {
  Log(event, "message", value);
}

// Fields {a: "x", b: "y"} give "a:x;b:y". Separators inside a value are not escaped.
std::string AnalyticsManager::ConvertFieldsToString(const std::optional<Fields>& fields) {
  if (!fields) return "";
  std::string text;
  for (const auto& [name, value] : *fields) {
    if (!text.empty()) text += ";";
    text += name + ":" + std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
  }
  return text;
}

}  // namespace Kelvo
