// Pictures turned into textures once per size step: an SVG is rasterized at about the pixel
// size it is drawn at (rounded up to a quarter octave), any other picture once.
#pragma once

#include <SDL.h>

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace presentation {

struct Picture;

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Texture {
    SDL_Texture* texture;
    // Every pixel fully covered, so that at full alpha it may be drawn without blending.
    bool opaque;
  };

  // The picture for drawing at about `pixelWidth` x `pixelHeight`; none when its file does not
  // load (logged once per picture).
  const Texture* Get(const Picture& picture, float pixelWidth, float pixelHeight);
  size_t textureCount() const;

 private:
  struct Entry {
    int step;
    Texture texture;
  };
  std::optional<Texture> Load(const Picture& picture, int step);

  SDL_Renderer* renderer_;
  std::unordered_map<const Picture*, std::vector<Entry>> textures_;
  std::unordered_set<const Picture*> failed_;
};

}  // namespace presentation
