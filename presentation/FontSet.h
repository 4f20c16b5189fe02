// The fonts texts are drawn in: DejaVu Sans Bold for Latin and Cyrillic, WenQuanYi Micro Hei
// for Chinese and whatever else the first lacks; each opened once per pixel size.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace presentation {

class FontSet {
 public:
  // Finds the font files; each that is missing writes one log line, and texts are drawn in
  // the others (none at all without any).
  FontSet();
  // Fonts from these files, first choice first.
  explicit FontSet(std::vector<std::string> files);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool empty() const { return files_.empty(); }
  // The first font that has the character, else the first font; none without fonts.
  TTF_Font* For(char32_t codepoint, int pixels);
  // The same font with an outline of `outline` pixels drawn around its glyphs.
  TTF_Font* Outlined(TTF_Font* font, int outline);

 private:
  TTF_Font* Open(size_t file, int pixels, int outline);

  std::vector<std::string> files_;
  // (file, pixels, outline) -> opened font
  std::map<std::tuple<size_t, int, int>, TTF_Font*> fonts_;
  std::map<TTF_Font*, std::pair<size_t, int>> origin_;
  bool started_ = false;
};

}  // namespace presentation
