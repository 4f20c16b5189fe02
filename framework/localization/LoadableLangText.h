// The loader of one language's text table: from the packed resources, or for an https address
// from the cache file of this application version, else downloaded and then cached.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/TextFormat.h"
#include "framework/scenes/LoadableObject.h"
#include "framework/services/Listener.h"
#include "framework/settings/PathInfo.h"

namespace Kelvo::Localization {

class LoadableLangText : public LoadableObject {
 public:
  // The table (none on failure), whether it loaded, and the language asked for.
  using LoadResult = Listener<std::shared_ptr<LocalizationText>, bool, Languages::Language>;

  // The identifier is `path` resolved for the language, packed languages read locally. The
  // formats none and Obsolete are refused with an error log; such a loader reports failure.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                   Languages::Language targetLang);

  // A sawtooth of real time, repeating every second: the load has no real progress.
  float progress() override;
  std::shared_ptr<engine::IEnumerator> GetInstruction() override;

  // Parses the text resource named by the identifier and reports it; false when there is none
  // or it does not parse.
  bool LoadFromResources();
  // Reports the cached copy when it parses; an empty or broken copy is deleted.
  bool LoadFromCache(std::optional<std::string>& cachedPath);
  // <temporary cache>/CachedText/<last part of url><application version>.t, the folder made when
  // missing. Characters that could leave the folder are replaced. None when the folder fails.
  static std::optional<std::string> GetCachePath(const std::string& url);

  // Options of the download; the request's time-out bounds the wait.
  static engine::WebRequestOptions request_options;
  // Test-only: also treats plain http addresses of the loopback host 127.0.0.1 as web
  // addresses, so tests can serve tables locally. Off in production, which fetches https only.
  static bool allow_loopback_http;

  TextFormat format = TextFormat::none;
  Languages::Language targetLang = Languages::Language::None;
  LoadResult onDone;
  std::shared_ptr<LocalizationText> result;

 private:
  static engine::Routine Load(std::shared_ptr<LoadableLangText> self);
  bool IsWebAddress();
  void Report(bool success);
};

}  // namespace Kelvo::Localization
