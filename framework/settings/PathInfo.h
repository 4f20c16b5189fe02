// A settings path: a prefix and a postfix with language, platform and version folders between.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "framework/localization/Language.h"

namespace Kelvo {

class PathInfo {
 public:
  static constexpr const char* postfix_bundles = "Bundles";
  static constexpr const char* osx_standalone_unified = "StandaloneOSX";
  static constexpr const char* windows_standalone_unified = "StandaloneWindows";
  static constexpr const char* android_unified = "Android";
  static constexpr const char* ios_unified = "iOS";
  static constexpr const char* separator = "/";
  // A prefix that stands for the settings' global_bundle_storage_path.
  static constexpr const char* main_project_folder = "main";
  static constexpr uint32_t without_version_folder = 4294967295u;

  // Empty texts; the settings reader fills them.
  PathInfo() = default;
  PathInfo(std::string prefix, std::string postfix);
  // A path with only a postfix: its prefix is empty when unique, else the main project
  // folder. The flag is a template so that a text second argument picks the form above
  // instead of converting to bool.
  explicit PathInfo(std::string postfix) : PathInfo(std::move(postfix), true) {}
  template <std::same_as<bool> Flag>
  PathInfo(std::string postfix, Flag unique)
      : prefix(unique ? "" : main_project_folder), postfix(std::move(postfix)) {}

  // The folder the language's file lies in. With force_local (or a language whose texts are
  // packed locally, when allowed) only the root's last folder is kept, as the packed
  // resources hold it. None when the prefix is empty and is not the main project folder.
  std::optional<std::string> GetRootResource(Languages::Language lang, bool allow_local_lang = true,
                                             bool force_local = false) const;
  // Root, lower-case language name (none for Language::None), postfix.
  std::string BuildResource(Languages::Language lang, bool allow_local_lang = true,
                            bool force_local = false) const;
  // A full path with platform and version folders; a locally packed language has no root
  // and goes under local_root instead. allow_editor_redirect has no effect on a device.
  std::string Path(Languages::Language lang, const std::string& local_root, const std::string& platform,
                   const std::string& version, bool allow_editor_redirect = true,
                   bool allow_local_lang = true) const;
  std::string ToString() const;

  bool operator==(const PathInfo&) const = default;

  std::string prefix;
  std::string postfix;
};

}  // namespace Kelvo

template <>
struct std::hash<Kelvo::PathInfo> {
  size_t operator()(const Kelvo::PathInfo& path) const noexcept {
    const size_t a = std::hash<std::string>{}(path.prefix);
    const size_t b = std::hash<std::string>{}(path.postfix);
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
  }
};
