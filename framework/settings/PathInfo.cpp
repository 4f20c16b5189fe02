// Resolving a settings path for a language.
#include "framework/settings/PathInfo.h"

#include "framework/localization/Languages.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

namespace {

// Whether the language's texts are packed with the app (listed in localized_local_storage).
bool IsStoredLocally(Languages::Language lang) { return Languages::IndexOfLocalStorage(lang) >= 0; }

std::string LowerName(Languages::Language lang) {
  if (lang == Languages::Language::None) return {};
  return Utils::ToLower(Languages::LanguageName(lang));
}

}  // namespace

PathInfo::PathInfo(std::string prefix, std::string postfix)
    : prefix(std::move(prefix)), postfix(std::move(postfix)) {}

std::optional<std::string> PathInfo::GetRootResource(Languages::Language lang,
                                                     bool allow_local_lang,
                                                     bool force_local) const {
  // The local storage list is consulted only when the caller has not already forced the local
  // form.
  if (allow_local_lang && !force_local) force_local = IsStoredLocally(lang);
  std::string root;
  if (prefix == main_project_folder) {
    root = KelvoSettings::settings().global_bundle_storage_path;
  } else if (prefix.empty()) {
    // Only an empty prefix gives none; "main" gives the configured storage path even when that
    // text is empty.
    return std::nullopt;
  } else {
    root = prefix;
  }
  if (!force_local) return root;
  // Packed resources keep only the last folder: a/b/c/ is found as c/.
  const size_t last = root.rfind('/');
  // For "a/b/c/" the last slash is at 5 and the one before it at 3, so the text from 4 on, "c/",
  // is returned. A root with a single slash, such as "LanguageText/Text", stays whole. The test
  // for 0 keeps `last - 1` from wrapping round and finding the same slash again.
  if (last == std::string::npos || last == 0) return root;
  const size_t secondToLast = root.rfind('/', last - 1);
  if (secondToLast == std::string::npos) return root;
  return root.substr(secondToLast + 1);
}

std::string PathInfo::BuildResource(Languages::Language lang, bool allow_local_lang,
                                    bool force_local) const {
  // A missing root counts as empty text. No separator is added between the parts, so a prefix
  // meant as a folder must end in "/" itself.
  return GetRootResource(lang, allow_local_lang, force_local).value_or("") + LowerName(lang) +
         postfix;
}

std::string PathInfo::Path(Languages::Language lang, const std::string& local_root,
                           const std::string& platform, const std::string& version,
                           bool /*allow_editor_redirect*/, bool allow_local_lang) const {
  std::string root;
  // For a locally packed language the root stays empty, which selects the `local_root` branch
  // below; an empty prefix leads there too.
  if (!(allow_local_lang && IsStoredLocally(lang))) {
    root = prefix == main_project_folder ? KelvoSettings::settings().global_bundle_storage_path
                                         : prefix;
  }
  std::string path;
  if (!root.empty()) {
    // The root is taken as it is, while platform and version each get a slash: "r/", "iOS" and "3"
    // give "r/iOS/3/". Without a root, "loc" and "iOS" give "loc/iOS/" and the version is not
    // used.
    path = root;
    if (!platform.empty()) path += platform + separator;
    if (!version.empty()) path += version + separator;
  } else {
    if (!local_root.empty()) path += local_root + separator;
    if (!platform.empty()) path += platform + separator;
  }
  return path + LowerName(lang) + postfix;
}

std::string PathInfo::ToString() const {
  return Path(Languages::Language::None, "", "", "", false, true);
}

}  // namespace Kelvo
