// Texts turned into textures, kept while they are drawn.
#include "presentation/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "presentation/FontSet.h"

namespace presentation {

namespace {

// Texts not drawn for this many frames are let go; the sweep runs every so many frames.
constexpr long kKeepFrames = 600;
// Together these release a text 601 to 856 frames after its last use. One last used at frame 100
// survives the sweep at 512, since 100 + 600 >= 512, and goes at 768.
constexpr long kSweepEvery = 256;
// Best fit never shrinks a text below this size.
constexpr int kMinBestFitPixels = 6;

// The character starting at `at` (moved past it); a broken sequence reads as one replacement.
char32_t NextCodepoint(std::string_view s, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(at);
  int extra = lead < 0x80           ? 0
              : (lead >> 5) == 0x6  ? 1
              : (lead >> 4) == 0xE  ? 2
              : (lead >> 3) == 0x1E ? 3
                                    : -1;
  // A stray byte or a sequence cut off by the end of the text uses up one byte only, so callers
  // that loop always move forward.
  if (extra < 0 || at + static_cast<size_t>(extra) >= s.size()) {
    ++at;
    return 0xFFFD;
  }
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
  // further bytes. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char next = byte(at + static_cast<size_t>(i));
    // Only the lead is skipped, so the unexpected byte is read again as a possible start: C3 41
    // gives a replacement and then 'A'.
    if ((next & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  at += static_cast<size_t>(extra) + 1;
  return cp;
}

// A stretch of one line drawn in one font.
struct Run {
  std::string text;
  TTF_Font* font;
  int width;
};

// Measures and breaks text at one pixel size. The font chosen for 'A' sets the line height and
// baseline for every line, whatever fonts its runs use. Check usable() before lineSkip() or
// ascent(), which pass that font to SDL_ttf untested.
class Layout {
 public:
  Layout(FontSet& fonts, int pixels) : fonts_(fonts), pixels_(pixels) {
    primary_ = fonts.For('A', pixels);
  }
  bool usable() const { return primary_ != nullptr; }
  int lineSkip() const { return TTF_FontLineSkip(primary_); }
  int ascent() const { return TTF_FontAscent(primary_); }

  // The line split where the font changes.
  std::vector<Run> Runs(std::string_view line) const {
    std::vector<Run> runs;
    for (size_t at = 0; at < line.size();) {
      size_t start = at;
      TTF_Font* font = fonts_.For(NextCodepoint(line, at), pixels_);
      if (runs.empty() || runs.back().font != font) runs.push_back({"", font, 0});
      // NextCodepoint has moved `at` past the character, so this copies its original bytes, broken
      // ones included.
      runs.back().text.append(line.substr(start, at - start));
    }
    // Measured once each run is complete, so spacing between neighbouring characters counts as it
    // will when the run is rendered.
    for (Run& run : runs) TTF_SizeUTF8(run.font, run.text.c_str(), &run.width, nullptr);
    return runs;
  }
  int Width(std::string_view line) const {
    int width = 0;
    for (const Run& run : Runs(line)) width += run.width;
    return width;
  }
  // Lines broken at newlines, then between words where a line would pass `maxWidth` (0: never).
  std::vector<std::string> Lines(std::string_view text, int maxWidth) const {
    std::vector<std::string> lines;
    size_t start = 0;
    // With `<=`, a newline at the end still yields an empty last line: "a\n" gives "a" and "".
    while (start <= text.size()) {
      size_t end = std::min(text.find('\n', start), text.size());
      std::string_view paragraph = text.substr(start, end - start);
      std::string line;
      size_t word = 0;
      while (word <= paragraph.size()) {
        size_t space = std::min(paragraph.find(' ', word), paragraph.size());
        std::string_view next = paragraph.substr(word, space - word);
        // No space is added while the line is empty, so spaces at the start of a paragraph vanish,
        // while repeated spaces between words on one line are kept.
        std::string longer = line.empty() ? std::string(next) : line + " " + std::string(next);
        // A single word wider than the box is not split; it stands alone on its line and runs past
        // `maxWidth`.
        if (!line.empty() && maxWidth > 0 && Width(longer) > maxWidth) {
          lines.push_back(line);
          line = std::string(next);
        } else {
          line = std::move(longer);
        }
        word = space + 1;
      }
      lines.push_back(line);
      start = end + 1;
    }
    return lines;
  }

 private:
  FontSet& fonts_;
  int pixels_;
  TTF_Font* primary_;
};

// Starts as fully transparent white, so smooth scaling does not pull dark colour into the glyph
// edges. Sides are at least one pixel; the result is null when SDL cannot create the surface.
SDL_Surface* NewSurface(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  return s;
}

// Takes over the surface and frees it even when no texture can be made. A null surface gives a
// null texture, which is how a text without an outline passes through.
SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

// The cache owns these textures and must be destroyed before the renderer, because SDL frees a
// renderer's textures along with it.
TextCache::~TextCache() {
  for (auto& [text, variants] : texts_)
    for (Variant& v : variants) {
      if (v.block.fill) SDL_DestroyTexture(v.block.fill);
      if (v.block.outline) SDL_DestroyTexture(v.block.outline);
    }
}

size_t TextCache::blockCount() const {
  size_t n = 0;
  for (const auto& [text, variants] : texts_) n += variants.size();
  return n;
}

// Finds the text first, then scans its variants for the same layout parameters, and calls Make
// only when none matches. The returned pointer points into the text's vector of variants: it holds
// until a later Get adds a variant of the same text or EndFrame releases one, so use it at once.
const TextCache::Block* TextCache::Get(std::string_view text, int pixels, int boxWidth,
                                       int boxHeight, bool bestFit, engine::TextAnchor alignment,
                                       bool outlined) {
  if (text.empty() || pixels <= 0 || fonts_.empty()) return nullptr;
  // Only the horizontal part of the anchor shapes the block, so anchors that differ only
  // vertically share one variant.
  const int column = static_cast<int>(alignment) % 3;
  // The box's height only matters when the text shrinks to fit it.
  if (!bestFit) boxHeight = 0;
  auto found = texts_.find(text);
  if (found == texts_.end())
    found = texts_.emplace(std::string(text), std::vector<Variant>{}).first;
  for (Variant& v : found->second)
    if (v.pixels == pixels && v.boxWidth == boxWidth && v.boxHeight == boxHeight &&
        v.column == column && v.bestFit == bestFit && v.outlined == outlined) {
      v.lastUsed = frame_;
      // A block without a fill is cached too, so a text that cannot be drawn is not laid out again
      // each frame.
      return v.block.fill ? &v.block : nullptr;
    }
  found->second.push_back({pixels, boxWidth, boxHeight, column, bestFit, outlined,
                           Make(text, pixels, boxWidth, boxHeight, bestFit, column, outlined),
                           frame_});
  const Variant& made = found->second.back();
  return made.block.fill ? &made.block : nullptr;
}

TextCache::Block TextCache::Make(std::string_view text, int pixels, int boxWidth, int boxHeight,
                                 bool bestFit, int column, bool outlined) {
  auto fits = [&](int size) {
    Layout layout(fonts_, size);
    if (!layout.usable()) return false;
    std::vector<std::string> lines = layout.Lines(text, boxWidth);
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, layout.Width(line));
    // The width is tested as well as the height because Lines leaves an overlong word unbroken.
    return widest <= boxWidth && static_cast<int>(lines.size()) * layout.lineSkip() <= boxHeight;
  };
  if (bestFit && boxWidth > 0 && boxHeight > 0 && !fits(pixels)) {
    // The largest size that fits, between the smallest allowed and the one asked for.
    int low = kMinBestFitPixels, high = pixels;
    while (low < high) {
      // Rounding up guarantees progress: with low 10 and high 11, mid is 11, whereas rounding down
      // would give 10 and repeat forever once 10 fits. If no tried size fits, low stays at the
      // minimum and the text may overflow.
      int mid = (low + high + 1) / 2;
      if (fits(mid))
        low = mid;
      else
        high = mid - 1;
    }
    pixels = low;
  }

  Layout layout(fonts_, pixels);
  if (!layout.usable()) return {};
  std::vector<std::string> lines = layout.Lines(text, boxWidth);
  std::vector<std::vector<Run>> runs;
  int width = 0;
  for (const std::string& line : lines) {
    runs.push_back(layout.Runs(line));
    int w = 0;
    for (const Run& run : runs.back()) w += run.width;
    width = std::max(width, w);
  }
  // Texts made only of spaces or newlines end here, as their lines are all empty.
  if (width == 0) return {};
  const int height = static_cast<int>(lines.size()) * layout.lineSkip();
  // At least one pixel, growing with the text: size 12 gives 1, size 28 gives 2.
  const int border = outlined ? std::max(1, pixels / 14) : 0;

  SDL_Surface* fill = NewSurface(width, height);
  SDL_Surface* outline = outlined ? NewSurface(width + 2 * border, height + 2 * border) : nullptr;
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < runs.size(); ++i) {
    int lineWidth = 0;
    for (const Run& run : runs[i]) lineWidth += run.width;
    // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for columns 0, 1 and 2.
    int x = column == 0 ? 0 : column == 1 ? (width - lineWidth) / 2 : width - lineWidth;
    const int top = static_cast<int>(i) * layout.lineSkip();
    for (const Run& run : runs[i]) {
      // Runs in different fonts share the first font's baseline.
      SDL_Rect at{x, top + layout.ascent() - TTF_FontAscent(run.font), 0, 0};
      if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white)) {
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        if (fill) SDL_BlitSurface(glyphs, nullptr, fill, &at);
        SDL_FreeSurface(glyphs);
      }
      if (TTF_Font* ring = outline ? fonts_.Outlined(run.font, border) : nullptr) {
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(ring, run.text.c_str(), white)) {
          // Blended, unlike the fill, because outlines of neighbouring runs overlap; a plain copy
          // would wipe the edge of the earlier one with transparent pixels.
          SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
          SDL_Rect ringAt = at;
          SDL_BlitSurface(glyphs, nullptr, outline, &ringAt);
          SDL_FreeSurface(glyphs);
        }
      }
      x += run.width;
    }
  }
  return {ToTexture(renderer_, fill), ToTexture(renderer_, outline), width, height, border};
}

// Advances the clock that Get stamps on variants, so it must run once per frame for the keep time
// to count frames.
void TextCache::EndFrame() {
  if (++frame_ % kSweepEvery != 0) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    std::erase_if(it->second, [&](Variant& v) {
      if (v.lastUsed + kKeepFrames >= frame_) return false;
      if (v.block.fill) SDL_DestroyTexture(v.block.fill);
      if (v.block.outline) SDL_DestroyTexture(v.block.outline);
      return true;
    });
    // Dropping texts with no variants left keeps the map from growing with every string ever
    // shown.
    it = it->second.empty() ? texts_.erase(it) : std::next(it);
  }
}

}  // namespace presentation
