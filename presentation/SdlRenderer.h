// Draws a frame's draw list with an SDL renderer: pictures from the texture cache, stand-ins for
// sprites without one, plain quads, and texts from the text cache; reads the frame back as PNG.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "presentation/FontSet.h"
#include "presentation/TextCache.h"
#include "presentation/TextureCache.h"

namespace presentation {

class DrawList;
struct DrawItem;

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);

  // Clears to the list's background and draws every item in order; the caller presents.
  void Draw(const DrawList& list);
  // What has been drawn since the last present, as a PNG file; false, logged, when it cannot be
  // read back or written.
  bool SaveScreenshot(const std::string& path) const;

  const TextureCache& textures() const { return textures_; }
  const TextCache& texts() const { return texts_; }

 private:
  void DrawPicture(const DrawItem& item);
  void DrawPlaceholder(const DrawItem& item);
  void DrawQuad(const DrawItem& item);
  void DrawText(const DrawItem& item, engine::Rect rect, engine::Color color);
  // The part of the rectangle a filled item shows, as a fan of triangles, or the whole of it
  // turned by the item's angle.
  void DrawShape(const DrawItem& item, SDL_Texture* texture);
  void SetClip(const DrawItem& item);
  SDL_FRect ToWindow(engine::Rect rect) const;

  SDL_Renderer* renderer_;
  FontSet fonts_;
  TextureCache textures_;
  TextCache texts_;
  // Window pixels per engine screen pixel, and the window's height, for this frame.
  float scaleX_ = 1, scaleY_ = 1, windowHeight_ = 0;
  bool clipping_ = false;
  SDL_Rect clip_{};
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace presentation
