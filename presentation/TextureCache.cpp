// Pictures turned into textures once per size step.
#include "presentation/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "presentation/PictureCatalog.h"

namespace presentation {

namespace {
// Quarter octaves: a picture is never drawn more than a fifth smaller than it was rasterized.
constexpr float kStepsPerOctave = 4;
// Beyond this a larger raster shows no more detail on any screen the game runs on.
constexpr int kMaxPixels = 4096;

// Looks for a pixel that is not fully covered and stops at the first. A format without alpha needs
// no scan; a failed conversion counts as not opaque, so the picture is still blended.
bool Opaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  bool opaque = true;
  for (int y = 0; y < rgba->h && opaque; ++y) {
    // Rows are stepped by pitch, which may be larger than four bytes times the width.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w && opaque; ++x) opaque = row[x * 4 + 3] == 255;
  }
  SDL_FreeSurface(rgba);
  return opaque;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// Like the text cache, this must be destroyed while the renderer still exists.
TextureCache::~TextureCache() {
  for (auto& [picture, entries] : textures_)
    for (Entry& e : entries) SDL_DestroyTexture(e.texture.texture);
}

size_t TextureCache::textureCount() const {
  size_t n = 0;
  for (const auto& [picture, entries] : textures_) n += entries.size();
  return n;
}

const TextureCache::Texture* TextureCache::Get(const Picture& picture, float pixelWidth,
                                               float pixelHeight) {
  int step = 0;
  if (picture.svg) {
    // The larger ratio wins, so neither side is rasterized below the size it is drawn at, up to
    // the pixel cap.
    float scale = std::max(pixelWidth / picture.width, pixelHeight / picture.height);
    // Drawing at 1.5 times the picture's size gives 2.34 and so step 3, a raster of about 1.68
    // times. The small subtraction keeps rounding noise from pushing an exact step up by one; the
    // lower bound keeps the logarithm finite at size zero.
    step = static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-3f)) * kStepsPerOctave - 1e-3f));
  }
  // Keyed by address, so a picture must stay where it is while the cache is in use.
  auto& entries = textures_[&picture];
  for (const Entry& e : entries)
    if (e.step == step) return &e.texture;
  // Checked after the entries, so sizes already loaded keep working when another size has failed.
  if (failed_.contains(&picture)) return nullptr;
  std::optional<Texture> texture = Load(picture, step);
  if (!texture) {
    failed_.insert(&picture);
    return nullptr;
  }
  entries.push_back({step, *texture});
  return &entries.back().texture;
}

std::optional<TextureCache::Texture> TextureCache::Load(const Picture& picture, int step) {
  SDL_RWops* file = SDL_RWFromFile(picture.path.c_str(), "rb");
  SDL_Surface* surface = nullptr;
  if (file && picture.svg) {
    float scale = std::exp2(static_cast<float>(step) / kStepsPerOctave);
    int w = std::clamp(static_cast<int>(std::lround(picture.width * scale)), 1, kMaxPixels);
    int h = std::clamp(static_cast<int>(std::lround(picture.height * scale)), 1, kMaxPixels);
    surface = IMG_LoadSizedSVG_RW(file, w, h);
    // The sized SVG loader leaves the file open, while IMG_Load_RW closes it itself when passed 1.
    SDL_RWclose(file);
  } else if (file) {
    surface = IMG_Load_RW(file, 1);
  }
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  // Has to read the pixels before the surface is freed on the next line.
  const bool opaque = surface && Opaque(surface);
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    engine::Log::Warning("Pictures: " + picture.path + " does not load (" + SDL_GetError() +
                         "); it is drawn as a labelled rectangle");
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return Texture{texture, opaque};
}

}  // namespace presentation
