/*
 * Loads one language table as a routine and passes the outcome to onDone. An identifier that is
 * not a web address is read from resources; a web address is tried in the cache folder first and
 * then downloaded. Each path that runs to its end reports once, and the helpers that return true
 * have already reported, so Load must not report again after them. File errors are caught and
 * logged, which lets a broken cache fall through to the download.
 */
#include "framework/localization/LoadableLangText.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/utils/Utils.h"

namespace Kelvo::Localization {

engine::WebRequestOptions LoadableLangText::request_options;
bool LoadableLangText::allow_loopback_http = false;

namespace {

engine::ProcessState::Entry reset([] {
  LoadableLangText::request_options = {};
  LoadableLangText::allow_loopback_http = false;
});

bool IsRefused(TextFormat format) {
  return format == TextFormat::none || format == TextFormat::Obsolete;
}

// Only these stay in a cache file name, so no address can name a path outside the folder.
std::string SafeFileName(const std::string& name) {
  // Works character by character, so the length stays the same: "a/b?c" becomes "a_b_c".
  std::string safe = name;
  for (char& c : safe)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
  return safe;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file is no error here; it gives an empty string, which LoadFromCache rejects and
  // deletes.
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return content.str();
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  // Closing before the test flushes the buffer, so a failure in the last write is also seen.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Stops the download when its step ends early or is abandoned.
struct RequestGuard {
  std::shared_ptr<engine::WebRequest> request;
  // Runs when the routine's frame is destroyed, including while it is suspended in the wait loop,
  // so an abandoned load does not leave its request running.
  ~RequestGuard() {
    if (!request->isDone()) request->Abort();
  }
};

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Languages::Language targetLang)
    : LoadableObject(path.BuildResource(targetLang, true)),
      targetLang(targetLang),
      onDone(std::move(onDone)) {
  // The member format keeps its initial none after a refusal, which Load later recognises and
  // reports as a failure. The callback is not called from the constructor.
  if (IsRefused(format)) {
    engine::Log::Error("LoadableLangText: are not supported text format " + EnumName(format));
    return;
  }
  this->format = format;
}

float LoadableLangText::progress() { return std::fmod(engine::Time::realtimeSinceStartup(), 1.0f); }

std::shared_ptr<engine::IEnumerator> LoadableLangText::GetInstruction() {
  // The routine holds a shared pointer to the loader, keeping it alive across frames even if the
  // caller drops its own. The loader must therefore be owned by a shared_ptr before this call.
  return std::make_shared<engine::Routine>(
      Load(std::static_pointer_cast<LoadableLangText>(shared_from_this())));
}

void LoadableLangText::Report(bool success) {
  // Drops anything a failed parse may have left, so the callback gets no table together with a
  // failure.
  if (!success) result = nullptr;
  if (onDone) onDone(result, success, targetLang);
}

bool LoadableLangText::IsWebAddress() {
  if (IsValidURL()) return true;
  return allow_loopback_http && identifier().starts_with("http://127.0.0.1:");
}

engine::Routine LoadableLangText::Load(std::shared_ptr<LoadableLangText> self) {
  // A refused format reports failure rather than leaving its caller waiting.
  if (IsRefused(self->format)) {
    self->Report(false);
    co_return;
  }
  if (!self->IsWebAddress()) {
    if (!self->LoadFromResources()) self->Report(false);
    co_return;
  }
  std::optional<std::string> cachedPath;
  // On a miss, cachedPath still holds the place to write the download to; it is empty if the
  // folder could not be made.
  if (self->LoadFromCache(cachedPath)) co_return;

  // The extension is added to the download address alone; the cache name is built from the bare
  // identifier.
  RequestGuard guard{engine::WebRequest::Get(
      self->identifier() + LocalizationManager::FileExtension(self->format), request_options)};
  const auto& request = guard.request;
  while (!request->isDone()) co_yield engine::NextFrame();

  bool success = false;
  // An empty body counts as a failure even when the request itself succeeded.
  if (request->error().empty() && !request->isHttpError() && !request->text().empty())
    success = LocalizationText::TryParse(request->text(), self->format, self->result,
                                         Languages::LanguageName(self->targetLang));
  self->Report(success);
  // The caller already has its table; the disk write waits for the next frame and its failure
  // cannot undo the reported success.
  co_yield engine::NextFrame();

  // Text that did not parse is kept out of the cache.
  if (!success || !cachedPath) co_return;
  try {
    WriteFile(*cachedPath, request->text());
  } catch (...) {
    Utils::LogCurrentException("LoadableLangText: Write cache error:");
  }
}

bool LoadableLangText::LoadFromResources() {
  bool parsed = false;
  try {
    if (const auto text = engine::Resources::LoadText(identifier()))
      parsed =
          LocalizationText::TryParse(*text, format, result, Languages::LanguageName(targetLang));
  } catch (...) {
    Utils::LogCurrentException("LoadableLangText: could not read resources " + identifier() + "\n");
    parsed = false;
  }
  if (!parsed) return false;
  Report(true);
  return true;
}

bool LoadableLangText::LoadFromCache(std::optional<std::string>& cachedPath) {
  cachedPath = GetCachePath(identifier());
  std::error_code ec;
  // The error_code overload does not throw, so a path that cannot be examined is treated as a
  // cache miss.
  if (!cachedPath || !std::filesystem::is_regular_file(*cachedPath, ec)) return false;
  std::string content;
  try {
    content = ReadFile(*cachedPath);
  } catch (...) {
    Utils::LogCurrentException("LoadableLangText: Read cache error:");
  }
  // A failed read leaves content empty and so takes the same route as an empty file: deletion,
  // then a new download.
  if (!content.empty() &&
      LocalizationText::TryParse(content, format, result, Languages::LanguageName(targetLang))) {
    Report(true);
    return true;
  }
  try {
    std::filesystem::remove(*cachedPath);
  } catch (...) {
    Utils::LogCurrentException("LoadableLangText: Delete cache error:");
  }
  return false;
}

std::optional<std::string> LoadableLangText::GetCachePath(const std::string& url) {
  const std::string& cache = engine::Application::temporaryCachePath();
  const std::string folder = cache + "/CachedText/";
  try {
    if (cache.empty()) throw std::runtime_error("the application has no temporary cache folder");
    std::filesystem::create_directories(folder);
  } catch (...) {
    Utils::LogCurrentException("LoadableLangText");
    return std::nullopt;
  }
  // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole string is used.
  // A last part "English?v=2" with version "1.0" gives "English_v_21.0.t"; a new version thus
  // looks for a new file.
  const std::string name = url.substr(url.find_last_of('/') + 1);
  return folder + SafeFileName(name + engine::Application::version()) + ".t";
}

}  // namespace Kelvo::Localization
