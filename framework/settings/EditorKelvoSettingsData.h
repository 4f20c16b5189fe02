// Settings of the editor tooling (bundle building, sound folders); the running game reads none.
#pragma once

#include <string>

#include "engine/core/Application.h"

namespace Kelvo {

struct EditorKelvoSettingsData {
  bool storage_target_platform_bundles_streaming = false;
  bool always_local_url_in_editor = true;
  bool project_visualisation = true;
  bool check_version_prototype = true;
  bool allow_asset_bundles_in_editor = true;
  std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
  std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
  std::string name_multilanguage_sounds_folder = "MultiLanguage";
  std::string name_nonlanguage_sounds_folder = "NonLanguage";
  std::string cis_application_name;
  std::string path_game_folder = "Assets/Game";
  engine::RuntimePlatform target_editor_platform{};  // platform id 0
};

}  // namespace Kelvo
