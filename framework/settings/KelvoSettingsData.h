// The project's settings record, with the defaults that hold where the settings asset is silent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "framework/localization/Language.h"
#include "framework/localization/TextFormat.h"
#include "framework/scenes/TransitionMethod.h"
#include "framework/settings/AudioGroupSettings.h"
#include "framework/settings/PathInfo.h"

namespace Kelvo {

class KelvoSettingsData {
 public:
  // One ad-network parameter.
  struct ProviderSettings {
    int paramIndex = 0;
    std::string param;
    std::string value;
  };

  // Polymorphic: the record may be the game module's own subclass.
  virtual ~KelvoSettingsData() = default;

  // The analytics id of the platform: Android's on Android and on a Windows editor, iOS's
  // on iOS and on a macOS editor, empty elsewhere.
  std::string analytics_id() const;
  std::string windows_analytics_id() const { return android_analytics_id; }
  // Asset bundles are not used, so neither bundle path is ever set.
  std::optional<PathInfo> language_bundle_path() const { return std::nullopt; }
  std::optional<PathInfo> non_language_bundle_path() const { return std::nullopt; }
  // 1 without an override; the override itself; for 0 the numeric application version.
  uint32_t global_assets_version() const;
  // The version as a folder name; empty without an override.
  std::string global_assets_version_folder() const;

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  Languages::Language audio_standard_lang = Languages::Language::Russian;
  std::vector<Audio::AudioGroupSettings> audio_groups = {
      {false, false, 0.8f},  // FX
      {false, false, 1.0f},  // VOICE
      {true, true, 0.3f},    // MUSIC
  };
  bool analytics_manager_debug = false;
  std::string android_analytics_id;
  std::string ios_analytics_id;
  bool ads_manager_debug = false;
  bool manager_google_debug = false;
  float ads_interstitial_delay = 30.0f;
  float ads_rewarded_vidoe_delay = 0.0f;
  std::string ads_target_group;
  bool advanced_ads_children_tagged = true;
  bool advanced_ads_for_families = false;
  bool advanced_ads_non_personalized = false;
  bool advanced_ads_single_ad_mode = true;
  std::vector<ProviderSettings> android_provider_settings;
  std::vector<ProviderSettings> ios_provider_settings;
  bool async_load = true;
  float splash_duration = 2.0f;
  float transition_duration = 0.5f;
  std::vector<std::string> splash_scenes;
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  SceneManagement::TransitionMethod transition_method = SceneManagement::TransitionMethod::Tween;
  std::vector<Languages::Language> available_languages = {Languages::Language::English,
                                                          Languages::Language::Russian};
  std::vector<Languages::Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  std::string locale_text_path;
  PathInfo localized_text_path{"LanguageText/Text", ""};
  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  uint32_t custom_global_assets_version = PathInfo::without_version_folder;
  std::vector<PathInfo> asssetbundle_pathes;
  uint8_t popul_notify_style = 1;
  std::string popul_notify_background_res;
  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  std::string itunes_app_url = "itms-apps://itunes.apple.com/app/";
  std::string ios_app_alias;
  bool static_awake_initialization = true;
  engine::KeyCode resized_capture_hotkey = engine::KeyCode::F12;
  bool locking_capture_aspects = false;
};

}  // namespace Kelvo
