// Field-by-field reading of the settings asset, strict about JSON types.
#include "framework/settings/ProjectSettingsReader.h"

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace Kelvo {

namespace {

using nlohmann::json;

// These are declared ahead of the templates because an unqualified call inside a template finds
// only names declared before it, plus those found through its arguments' namespaces, and that
// second search does not look into this unnamed namespace. `bool` also satisfies `std::integral`;
// the plain overload wins for it because a non-template is preferred on an equal match.
bool Parse(const json& j, bool& out);
bool Parse(const json& j, float& out);
bool Parse(const json& j, std::string& out);
bool Parse(const json& j, Audio::AudioGroupSettings& out);
bool Parse(const json& j, PathInfo& out);
bool Parse(const json& j, KelvoSettingsData::ProviderSettings& out);

// Integers must be JSON integers that fit the field; a number never stands in for a bool.
template <std::integral T>
bool Parse(const json& j, T& out) {
  // Unsigned values go first because the JSON library counts them as integers too, and one above
  // the `int64_t` maximum would not survive the signed read below. For a `uint8_t` field 300 is
  // refused here, while -1 is refused by the signed branch.
  if (j.is_number_unsigned()) {
    const auto value = j.get<uint64_t>();
    if (!std::in_range<T>(value)) return false;
    out = static_cast<T>(value);
    return true;
  }
  // A number written with a fraction, even 3.0, is held as floating point and is refused here.
  if (!j.is_number_integer()) return false;
  const auto value = j.get<int64_t>();
  if (!std::in_range<T>(value)) return false;
  out = static_cast<T>(value);
  return true;
}

// Enumerations are stored as their numbers.
template <typename E>
requires std::is_enum_v<E>
bool Parse(const json& j, E& out) {
  // Going through the integer overload gives enumerations the same strictness: a name in quotes or
  // a number outside the underlying type is refused.
  std::underlying_type_t<E> value{};
  if (!Parse(j, value)) return false;
  out = static_cast<E>(value);
  return true;
}

template <typename T>
bool Parse(const json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  // The rows are collected aside and replace the old list as a whole, never append to it; an empty
  // array therefore gives an empty list.
  std::vector<T> items;
  for (const json& element : j) {
    // Each row starts from its type's own defaults, not from the default row at the same index: a
    // first `audio_groups` row without `volume_multiplier` gets 1.0, not the 0.8 of the built-in
    // FX row.
    T item{};
    if (!Parse(element, item)) return false;
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}

// A member of a nested record; an absent one keeps the member's value.
template <typename T>
bool Member(const json& object, const char* key, T& out) {
  auto it = object.find(key);
  // A key that is present but has the wrong type, null included, fails the whole nested record.
  return it == object.end() || Parse(*it, out);
}

bool Parse(const json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

// A number beyond the float range would be stored as infinity, which no reader copes with.
bool FitsFloat(const json& j) {
  // The comparison is made in double, before any narrowing: 1e39 is finite as a double but above
  // the float maximum of about 3.4e38.
  return std::abs(j.get<double>()) <= std::numeric_limits<float>::max();
}

bool Parse(const json& j, float& out) {
  // Whole numbers are accepted as well, so 2 reads as 2.0.
  if (!j.is_number() || !FitsFloat(j)) return false;
  out = j.get<float>();
  return true;
}

bool Parse(const json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

// Members are written one after another, so a failure may leave `out` partly changed. Callers
// therefore pass a temporary and discard it when this returns false.
bool Parse(const json& j, Audio::AudioGroupSettings& out) {
  return j.is_object() && Member(j, "isMusicLike", out.isMusicLike) &&
         Member(j, "isSoloGroup", out.isSoloGroup) &&
         Member(j, "volume_multiplier", out.volume_multiplier);
}

bool Parse(const json& j, PathInfo& out) {
  return j.is_object() && Member(j, "prefix", out.prefix) && Member(j, "postfix", out.postfix);
}

bool Parse(const json& j, KelvoSettingsData::ProviderSettings& out) {
  return j.is_object() && Member(j, "paramIndex", out.paramIndex) &&
         Member(j, "param", out.param) && Member(j, "value", out.value);
}

// A field is replaced only when the whole of its value reads, so a bad row cannot leave
// half a list behind.
template <typename T>
void Field(const json& record, const char* name, T& field) {
  auto it = record.find(name);
  if (it == record.end()) return;
  // Starting from a copy of the current value lets a nested record give only some members:
  // `localized_text_path` with only a postfix keeps the prefix "LanguageText/Text".
  T value = field;
  if (Parse(*it, value)) {
    field = std::move(value);
  } else {
    engine::Log::Error(std::string("KelvoSettings: the field ") + name +
                       " of ProjectSettings has the wrong type or a number out of range; its "
                       "default is kept");
  }
}

// A duration, delay or interval in seconds, checked apart from the type so that the line says
// what is wrong with the number: waits and fades take a negative or infinite time as it is, and
// never end or end at once.
void Duration(const json& record, const char* name, float& field) {
  auto it = record.find(name);
  if (it == record.end()) return;
  // A non-number is left to `Field`, which logs the type error; past this point `get<double>()`
  // cannot meet a text or an object.
  if (!it->is_number()) return Field(record, name, field);
  // The range test comes first, so -1e39 is reported as not finite rather than as negative. Zero
  // passes, as the default of `ads_rewarded_vidoe_delay` requires.
  const char* fault = !FitsFloat(*it)           ? "not a finite float"
                      : it->get<double>() < 0.0 ? "a negative duration"
                                                : nullptr;
  if (!fault) {
    field = it->get<float>();
    return;
  }
  // `field` is still untouched here, so the line can print the value that stays in force beside
  // the refused one.
  engine::Log::Error(fmt::format(
      "KelvoSettings: the field {} of ProjectSettings is {}, {}; its default {} is kept", name,
      it->dump(), fault, field));
}

}  // namespace

// `s` must arrive holding the defaults, since whatever the record lacks or gets wrong is left as
// it was. False is returned only when the record is no object; a refused field is logged and the
// result is still true.
bool ReadProjectSettings(const json& record, KelvoSettingsData& s) {
  if (!record.is_object()) {
    engine::Log::Error(
        "KelvoSettings: ProjectSettings is not a JSON object; the defaults are used");
    return false;
  }
  // The keys must match the asset letter for letter, including spellings such as
  // "ads_rewarded_vidoe_delay" and "asssetbundle_pathes". A key that differs counts as absent, so
  // the default stays without any log line.
  Field(record, "click_btn_sound", s.click_btn_sound);
  Field(record, "audio_controller_debug", s.audio_controller_debug);
  Field(record, "audio_standard_lang", s.audio_standard_lang);
  Field(record, "audio_groups", s.audio_groups);
  Field(record, "analytics_manager_debug", s.analytics_manager_debug);
  Field(record, "android_analytics_id", s.android_analytics_id);
  Field(record, "ios_analytics_id", s.ios_analytics_id);
  Field(record, "ads_manager_debug", s.ads_manager_debug);
  Field(record, "manager_google_debug", s.manager_google_debug);
  Duration(record, "ads_interstitial_delay", s.ads_interstitial_delay);
  Duration(record, "ads_rewarded_vidoe_delay", s.ads_rewarded_vidoe_delay);
  Field(record, "ads_target_group", s.ads_target_group);
  Field(record, "advanced_ads_children_tagged", s.advanced_ads_children_tagged);
  Field(record, "advanced_ads_for_families", s.advanced_ads_for_families);
  Field(record, "advanced_ads_non_personalized", s.advanced_ads_non_personalized);
  Field(record, "advanced_ads_single_ad_mode", s.advanced_ads_single_ad_mode);
  Field(record, "android_provider_settings", s.android_provider_settings);
  Field(record, "ios_provider_settings", s.ios_provider_settings);
  Field(record, "async_load", s.async_load);
  Duration(record, "splash_duration", s.splash_duration);
  Duration(record, "transition_duration", s.transition_duration);
  Field(record, "splash_scenes", s.splash_scenes);
  Field(record, "first_scene_name", s.first_scene_name);
  Field(record, "video_player_scene_name", s.video_player_scene_name);
  Field(record, "transition_method", s.transition_method);
  Field(record, "available_languages", s.available_languages);
  Field(record, "localized_local_storage", s.localized_local_storage);
  Field(record, "locale_text_format", s.locale_text_format);
  Field(record, "locale_text_path", s.locale_text_path);
  Field(record, "localized_text_path", s.localized_text_path);
  Field(record, "asset_bundle_storage_enabled", s.asset_bundle_storage_enabled);
  Field(record, "global_bundle_storage_path", s.global_bundle_storage_path);
  // The default 4294967295 is the `uint32_t` maximum, so an asset that writes it out passes the
  // range check and means the same as leaving the field out.
  Field(record, "custom_global_assets_version", s.custom_global_assets_version);
  Field(record, "asssetbundle_pathes", s.asssetbundle_pathes);
  Field(record, "popul_notify_style", s.popul_notify_style);
  Field(record, "popul_notify_background_res", s.popul_notify_background_res);
  Field(record, "experimental_logic", s.experimental_logic);
  Field(record, "portrait_orientation_only", s.portrait_orientation_only);
  Field(record, "itunes_app_url", s.itunes_app_url);
  Field(record, "ios_app_alias", s.ios_app_alias);
  Field(record, "static_awake_initialization", s.static_awake_initialization);
  Field(record, "resized_capture_hotkey", s.resized_capture_hotkey);
  Field(record, "locking_capture_aspects", s.locking_capture_aspects);
  return true;
}

}  // namespace Kelvo
