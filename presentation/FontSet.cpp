// The fonts texts are drawn in.
#include "presentation/FontSet.h"

#include <filesystem>
#include <tuple>

#include "engine/core/Log.h"

namespace presentation {

namespace {

// Finds font files on the system and opens them on demand, each at the pixel sizes and outlines
// asked for. For() picks a font by character and Outlined() finds the outlined partner of a font
// already handed out; both go through Open(), which caches the result. The set owns the fonts, so
// callers must not close them or keep them after it is gone.
struct Wanted {
  const char* name;
  const char* package;
  std::vector<const char*> paths;
};

// Where the distribution's font packages put them.
const std::vector<Wanted>& WantedFonts() {
  static const std::vector<Wanted> wanted{
      {"DejaVu Sans Bold",
       "fonts-dejavu-core",
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"}},
      {"WenQuanYi Micro Hei",
       "fonts-wqy-microhei",
       {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc"}},
  };
  return wanted;
}

std::vector<std::string> FindFonts() {
  std::vector<std::string> found;
  for (const Wanted& font : WantedFonts()) {
    // With an error code given, a path that cannot be examined counts as not found instead of
    // throwing.
    std::error_code ec;
    const char* at = nullptr;
    for (const char* path : font.paths)
      if (std::filesystem::is_regular_file(path, ec)) {
        at = path;
        break;
      }
    if (at)
      found.emplace_back(at);
    else
      engine::Log::Warning(std::string("Text: font ") + font.name + " not found (package " +
                           font.package + "); texts are drawn without it");
  }
  return found;
}

}  // namespace

FontSet::FontSet() : FontSet(FindFonts()) {}

FontSet::FontSet(std::vector<std::string> files) : files_(std::move(files)) {
  if (files_.empty()) return;
  if (TTF_Init() != 0) {
    engine::Log::Warning(std::string("Text: the font library does not start (") + TTF_GetError() +
                         "); no text is drawn");
    // With no files left, For() returns null without calling the library that did not start.
    files_.clear();
    return;
  }
  started_ = true;
}

FontSet::~FontSet() {
  // Fonts must be closed while the library still runs, so TTF_Quit() comes last, and only if
  // TTF_Init() succeeded.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

TTF_Font* FontSet::Open(size_t file, int pixels, int outline) {
  // The outline is a setting of the font itself, so each width gets its own handle. Changing a
  // shared one would also outline the plain text.
  auto key = std::make_tuple(file, pixels, outline);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFontIndex(files_[file].c_str(), pixels, 0);
  if (font) {
    TTF_SetFontOutline(font, outline);
    origin_[font] = {file, pixels};
  } else {
    engine::Log::Warning("Text: " + files_[file] + " does not open (" + TTF_GetError() + ")");
  }
  // A font that does not open is remembered as none, so it is not tried every frame.
  fonts_[key] = font;
  return font;
}

// Files are tried in list order and the first font with the character wins. If none has it, the
// first that opened is returned; null means that none opened.
TTF_Font* FontSet::For(char32_t codepoint, int pixels) {
  TTF_Font* first = nullptr;
  for (size_t i = 0; i < files_.size(); ++i) {
    TTF_Font* font = Open(i, pixels, 0);
    if (!font) continue;
    if (!first) first = font;
    if (TTF_GlyphIsProvided32(font, codepoint)) return font;
  }
  return first;
}

TTF_Font* FontSet::Outlined(TTF_Font* font, int outline) {
  // The outline is not added to an earlier one: an outlined font passed in leads back to the same
  // file and size with the new width.
  auto found = origin_.find(font);
  if (found == origin_.end()) return nullptr;
  return Open(found->second.first, found->second.second, outline);
}

}  // namespace presentation
