// The notification plug-in stand-in.
#include "platform/java/NotificationPlugin.h"

#include "engine/core/ProcessState.h"
#include "platform/java/JavaVm.h"

namespace platform::java {

namespace {

// Registers a Java class of three static methods that keep notifications in one shared state.
// Setting the channel name affects only the notifications handed over after it, since each takes a
// copy of the current name. Every method checks its argument count before reading any argument,
// and the state is emptied by the process-state reset.
struct State {
  std::string channel;
  std::vector<NotificationPlugin::Notification> saved;
};
State state;
engine::ProcessState::Entry reset([] { state = {}; });

// Java picks a static method by its signature: arguments of other types find no method.
template <typename T>
T Arg(const Args& args, size_t index, const char* method) {
  // Null counts as a valid string argument but not as a number: a null title passes this check, a
  // null targetTime throws.
  const bool isNullString =
      std::is_same_v<T, std::string> && std::holds_alternative<std::monostate>(args[index]);
  // Types must match exactly, with no widening: an int32_t given for targetTime is refused though
  // its value would fit in int64_t.
  if (!isNullString && !std::holds_alternative<T>(args[index]))
    throw JavaException(std::string("java.lang.NoSuchMethodError: no static method \"") + method +
                        "\" of that signature in class " + NotificationPlugin::kClassName);
  return FromValue<T>(args[index], method);
}

// Must run before Arg(), which indexes the arguments without a bounds check.
void RequireCount(const Args& args, size_t count, const char* method) {
  if (args.size() != count)
    throw JavaException(std::string("java.lang.NoSuchMethodError: ") + method + " takes " +
                        std::to_string(count) + " arguments");
}

// One line per notification in the order saved, or an empty string when there are none. A time of
// 5000, title "Hi", message "Go" and no repeat give "5000 | Hi | Go | repeat 0".
std::string Listing() {
  std::string text;
  for (const NotificationPlugin::Notification& n : state.saved)
    text += std::to_string(n.targetTime) + " | " + n.title + " | " + n.message + " | repeat " +
            std::to_string(n.repeatRate) + "\n";
  return text;
}

}  // namespace

void NotificationPlugin::Install() {
  // Installing again replaces these three methods and leaves the saved notifications alone.
  auto& methods = JavaVm::Define(kClassName).static_methods;
  methods["setNotifyChannelName"] = [](const JavaObject&, const Args& args) -> Value {
    RequireCount(args, 1, "setNotifyChannelName");
    state.channel = Arg<std::string>(args, 0, "setNotifyChannelName");
    return std::monostate{};
  };
  methods["initNotificationToTime"] = [](const JavaObject&, const Args& args) -> Value {
    constexpr const char* m = "initNotificationToTime";
    RequireCount(args, 10, m);
    // Any argument of the wrong type throws before push_back() runs, so a refused call leaves no
    // partial entry.
    state.saved.push_back({.channelName = state.channel,
                           .title = Arg<std::string>(args, 0, m),
                           .message = Arg<std::string>(args, 1, m),
                           .targetTime = Arg<int64_t>(args, 2, m),
                           .repeatRate = Arg<int64_t>(args, 3, m),
                           .intentInfo = Arg<std::string>(args, 4, m),
                           .sound = Arg<int8_t>(args, 5, m),
                           .visibleIcon = Arg<int8_t>(args, 6, m),
                           .url = Arg<std::string>(args, 7, m),
                           .style = Arg<int32_t>(args, 8, m),
                           .backgroundName = Arg<std::string>(args, 9, m)});
    return std::monostate{};
  };
  methods["getAllSavedNotificationsString"] = [](const JavaObject&, const Args& args) -> Value {
    RequireCount(args, 0, "getAllSavedNotificationsString");
    return Listing();
  };
}

const std::vector<NotificationPlugin::Notification>& NotificationPlugin::Saved() {
  return state.saved;
}

}  // namespace platform::java
