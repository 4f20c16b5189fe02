// The vibrator service stand-in.
#include "platform/java/AndroidVibrator.h"

#include <string>

#include "platform/java/AndroidDevice.h"
#include "platform/java/JavaVm.h"

namespace platform::java {

void AndroidVibrator::Install() {
  // An unknown service name gives null, as on a device.
  JavaVm::Define(AndroidDevice::kActivityClass).methods["getSystemService"] =
      [](const JavaObject&, const Args& args) -> Value {
    // The empty check comes first, as args[0] may not be read without it. An argument that is
    // neither a String nor null throws from FromValue instead of giving null.
    if (args.empty() || FromValue<std::string>(args[0], "getSystemService") != kServiceName)
      return std::monostate{};
    return JavaVm::New(kVibratorClass);
  };
  JavaVm::Define(kVibratorClass).methods["vibrate"] = [](const JavaObject&,
                                                         const Args& args) -> Value {
    // The type has to match exactly: a duration passed as int64_t is refused, even one as small as
    // 50.
    if (args.size() != 1 || !std::holds_alternative<int32_t>(args[0]))
      throw JavaException("java.lang.NoSuchMethodError: vibrate takes one duration");
    return std::monostate{};
  };
}

// Works from the VM's call record, as the vibrate method stores nothing itself. The class is
// matched by name, so calls on different Vibrator objects are gathered together. The argument
// checks are repeated here so that a recorded call of another shape is skipped.
std::vector<int32_t> AndroidVibrator::Vibrations() {
  std::vector<int32_t> durations;
  for (const JavaVm::CallRecord& call : JavaVm::calls())
    if (!call.is_static && call.class_name == kVibratorClass && call.method == "vibrate" &&
        call.args.size() == 1)
      if (const auto* ms = std::get_if<int32_t>(&call.args[0])) durations.push_back(*ms);
  return durations;
}

}  // namespace platform::java
