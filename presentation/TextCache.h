// Texts turned into textures: lines broken at newlines and between words to fit their box,
// glyph runs in the font that has them, kept while they are drawn.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextAnchor.h"

namespace presentation {

class FontSet;

class TextCache {
 public:
  // One laid-out text: white glyphs, tinted when drawn, and their outline if asked for.
  struct Block {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int width = 0;
    int height = 0;
    // `outline` is this much larger than `fill` on every side.
    int outlineWidth = 0;
  };

  TextCache(SDL_Renderer* renderer, FontSet& fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // `text` at `pixels` for a box of `boxWidth` x `boxHeight`: lines wrap within the width, each
  // placed as `alignment` says; with `bestFit` the size shrinks until the text fits the box.
  // None when there is nothing to draw or no font.
  const Block* Get(std::string_view text, int pixels, int boxWidth, int boxHeight, bool bestFit,
                   engine::TextAnchor alignment, bool outlined);
  // Releases texts that have not been drawn for a while.
  void EndFrame();
  size_t blockCount() const;

 private:
  struct Variant {
    int pixels, boxWidth, boxHeight, column;
    bool bestFit, outlined;
    Block block;
    long lastUsed;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  Block Make(std::string_view text, int pixels, int boxWidth, int boxHeight, bool bestFit,
             int column, bool outlined);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::unordered_map<std::string, std::vector<Variant>, Hash, std::equal_to<>> texts_;
  long frame_ = 0;
};

}  // namespace presentation
