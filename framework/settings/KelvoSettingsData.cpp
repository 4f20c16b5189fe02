// Values the settings record derives from its fields.
#include "framework/settings/KelvoSettingsData.h"

#include "engine/core/Application.h"
#include "framework/utils/ConstSettings.h"

namespace Kelvo {

std::string KelvoSettingsData::analytics_id() const {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
    case engine::RuntimePlatform::WindowsEditor:
      return android_analytics_id;
    case engine::RuntimePlatform::IPhonePlayer:
    case engine::RuntimePlatform::OSXEditor:
      return ios_analytics_id;
    default:
      return {};
  }
}

// With the default override 4294967295 the result is 1, with 7 it is 7, and with 0 it comes from
// `ConstSettings`.
uint32_t KelvoSettingsData::global_assets_version() const {
  if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
  if (custom_global_assets_version != 0) return custom_global_assets_version;
  return ConstSettings::GetVersionNumber();
}

std::string KelvoSettingsData::global_assets_version_folder() const {
  // The marker is tested here again because `global_assets_version()` turns it into 1, which would
  // otherwise give a folder named "1" instead of none.
  if (custom_global_assets_version == PathInfo::without_version_folder) return {};
  return std::to_string(global_assets_version());
}

}  // namespace Kelvo
