// The process's settings record, loaded from the settings asset on first use.
#pragma once

#include <memory>

#include "framework/settings/KelvoSettingsData.h"

namespace Kelvo {

class KelvoSettings {
 public:
  // The record; the first use loads it.
  static KelvoSettingsData& settings();
  // Loads the asset "ProjectSettings"; without one (missing or unreadable) the record is the
  // game module's settings type with every field at its default.
  static void Init();

  static std::unique_ptr<KelvoSettingsData> container;
  // Set by the diagnostics window's toggle; nothing else reads it.
  static bool isUnlockedProgress;
};

}  // namespace Kelvo
