// The device's system-language name. The engine's Application does not report one yet, so this
// settable stand-in holds it; every new Player starts with "English".
#pragma once

#include <string>

namespace Kelvo::Localization {

class DeviceLanguage {
 public:
  // As the platform names it: "English", "Chinese", "ChineseSimplified", "Unknown"...
  static const std::string& name();
  static void Set(std::string name);
};

}  // namespace Kelvo::Localization
