// Draws a frame's draw list with an SDL renderer.
#include "presentation/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "presentation/DrawList.h"
#include "presentation/PictureCatalog.h"

namespace presentation {

namespace {

using engine::Color;
using engine::Rect;

// Light text is outlined in the pictures' outline colour so it reads on any picture.
constexpr Color kOutline = Color::FromBytes(0x4A, 0x2E, 0x19);
constexpr float kLightText = 0.6f;
// Stand-in labels: a share of the rectangle's height, within readable bounds.
constexpr float kLabelShare = 0.22f, kLabelMin = 10, kLabelMax = 32;
// Radial fills are drawn as fans of triangles at most this many degrees wide.
constexpr float kFanStep = 10;

// Clamped before the conversion, so values out of range saturate and do not wrap: 1.2 gives 255,
// 0.5 gives 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Where a ray from `centre` at `degrees` leaves the unit square.
SDL_FPoint Edge(SDL_FPoint centre, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180;
  const float dx = std::cos(rad), dy = std::sin(rad);
  // The nearest side the ray heads for decides: from (0.5, 0.5) at 45 degrees both sides are 0.707
  // away, which gives (1, 1). Directions within 1e-6 of zero are skipped, not only to avoid
  // dividing by zero: at 180 degrees the float sine is slightly negative, and from a centre on the
  // bottom side that would stop the ray where it starts.
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1 - centre.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - centre.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
  return {centre.x + t * dx, centre.y + t * dy};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer, fonts_) {
  // Quads and stand-ins are blended by their alpha like pictures.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// A rectangle at y 100, 50 high, in a 1080 pixel window at scale 1 has its top at 930. Uses the
// scales and height that Draw sets at the start of a frame.
SDL_FRect SdlRenderer::ToWindow(Rect r) const {
  // The engine counts from the bottom-left corner, the window from the top-left.
  return {r.x * scaleX_, windowHeight_ - (r.y + r.height) * scaleY_, r.width * scaleX_,
          r.height * scaleY_};
}

void SdlRenderer::Draw(const DrawList& list) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Worked out anew each frame, so a resized window is followed; the 1 keeps an empty screen from
  // dividing by zero.
  scaleX_ = static_cast<float>(width) / static_cast<float>(std::max(1, engine::Screen::width()));
  scaleY_ = static_cast<float>(height) / static_cast<float>(std::max(1, engine::Screen::height()));
  windowHeight_ = static_cast<float>(height);

  // Brings SDL's clip and clipping_ into step, since SetClip goes by that flag when it leaves
  // calls out.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipping_ = false;
  SDL_Color bg = ToSdl(list.background());
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  // List order is paint order: later items cover earlier ones.
  for (const DrawItem& item : list.items()) {
    SetClip(item);
    switch (item.kind) {
      case DrawItem::Kind::Picture:
        DrawPicture(item);
        break;
      case DrawItem::Kind::Placeholder:
        DrawPlaceholder(item);
        break;
      case DrawItem::Kind::Quad:
        DrawQuad(item);
        break;
      case DrawItem::Kind::Text:
        DrawText(item, item.rect, item.color);
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipping_ = false;
  texts_.EndFrame();
}

void SdlRenderer::SetClip(const DrawItem& item) {
  if (!item.clipped) {
    if (clipping_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
    return;
  }
  SDL_FRect f = ToWindow(item.clip);
  // The position is rounded down and the size up, so a clip 0.3 pixels wide still lets one pixel
  // through.
  SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
             static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
  // Neighbouring items with the same clip skip the SDL call. clip_ counts only while clipping_ is
  // set.
  if (clipping_ && SDL_RectEquals(&r, &clip_)) return;
  // An empty clip would switch clipping off in SDL; a one-pixel one off screen shows nothing.
  if (r.w <= 0 || r.h <= 0) r = {-1, -1, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
  clip_ = r;
  clipping_ = true;
}

void SdlRenderer::DrawPicture(const DrawItem& item) {
  const SDL_FRect dst = ToWindow(item.rect);
  const TextureCache::Texture* cached = textures_.Get(*item.picture, dst.w, dst.h);
  if (!cached) {
    DrawPlaceholder(item);
    return;
  }
  SDL_Texture* texture = cached->texture;
  SDL_Color c = ToSdl(item.color);
  // Colour, alpha and blend mode stay on a texture after the draw, and cached textures come back
  // for other items, so all three are set each time.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // Blending an opaque picture at full alpha changes nothing but costs the most on backdrops.
  const bool covers = cached->opaque && c.a == 255 && !item.filled;
  SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // A partial fill needs triangles; the copy below draws the whole rectangle.
  if (item.filled) {
    DrawShape(item, texture);
    return;
  }
  int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise on a screen whose y grows downwards; the engine turns the other way.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -item.angle, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawPlaceholder(const DrawItem& item) {
  DrawShape(item, nullptr);
  const SDL_FRect r = ToWindow(item.rect);
  const Color edge{item.color.r * 0.6f, item.color.g * 0.6f, item.color.b * 0.6f, item.color.a};
  if (item.angle == 0 && !item.filled) {
    SDL_Color e = ToSdl(edge);
    SDL_SetRenderDrawColor(renderer_, e.r, e.g, e.b, e.a);
    SDL_RenderDrawRectF(renderer_, &r);
  }
  // The item's own text comes first, then the picture's name; with neither there is no label.
  std::string_view label = item.text.empty() && item.picture ? item.picture->name : item.text;
  if (label.empty()) return;
  DrawItem text = item;
  text.kind = DrawItem::Kind::Text;
  text.text = label;
  // The bounds hold in window pixels, hence the scaling before the clamp and back after it, as
  // DrawText scales again. At scale 1 a height of 100 gives 22, and 200 gives 44, cut to 32.
  text.fontSize =
      std::clamp(item.rect.height * scaleY_ * kLabelShare, kLabelMin, kLabelMax) / scaleY_;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.bestFit = true;
  DrawText(text, item.rect, {0.16f, 0.1f, 0.05f, item.color.a});
}

void SdlRenderer::DrawQuad(const DrawItem& item) {
  // SDL's rectangle fill can neither turn nor stop part way, so those cases go to the triangles.
  if (item.filled || item.angle != 0) {
    DrawShape(item, nullptr);
    return;
  }
  SDL_Color c = ToSdl(item.color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r = ToWindow(item.rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::DrawShape(const DrawItem& item, SDL_Texture* texture) {
  const SDL_FRect r = ToWindow(item.rect);
  const SDL_Color color = ToSdl(item.color);
  const float turn = item.angle * std::numbers::pi_v<float> / 180;
  const float cosA = std::cos(turn), sinA = std::sin(turn);
  // (u, v) across the rectangle, v upwards; turned about the centre, then into the window.
  auto vertex = [&](SDL_FPoint uv) {
    // A flip changes only where the texture is read; the corner's place comes from the unflipped
    // uv, so fills still grow from the same side.
    float u = item.flipX ? 1 - uv.x : uv.x, v = item.flipY ? 1 - uv.y : uv.y;
    float dx = (uv.x - 0.5f) * r.w, dy = (uv.y - 0.5f) * r.h;
    float x = r.x + r.w / 2 + dx * cosA - dy * sinA;
    // The minus turns v upwards into y downwards, which also makes positive angles turn
    // counterclockwise on screen. Unturned, uv (0, 1) lands on the top-left corner and reads the
    // texture's top row.
    float y = r.y + r.h / 2 - (dx * sinA + dy * cosA);
    return SDL_Vertex{{x, y}, color, {u, 1 - v}};
  };
  vertices_.clear();
  auto triangle = [&](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    vertices_.push_back(vertex(a));
    vertices_.push_back(vertex(b));
    vertices_.push_back(vertex(c));
  };
  const float amount = item.filled ? item.fillAmount : 1;
  using Fill = engine::Image::FillMethod;
  if (!item.filled || item.fillMethod == Fill::Horizontal || item.fillMethod == Fill::Vertical) {
    const bool across = !item.filled || item.fillMethod == Fill::Horizontal;
    // Horizontal fills grow from the left, vertical ones from the bottom. The same number limits
    // both shape and texture, so an amount of 0.25 shows a quarter of the picture and does not
    // squeeze it.
    const float u1 = across ? amount : 1, v1 = across ? 1 : amount;
    triangle({0, 0}, {u1, 0}, {u1, v1});
    triangle({0, 0}, {u1, v1}, {0, v1});
  } else {
    // Clockwise from the top for a full circle, from the left over the top for a half, from
    // the top to the right for a quarter about the bottom-left corner.
    SDL_FPoint centre{0.5f, 0.5f};
    float start = 90, sweep = 360;
    if (item.fillMethod == Fill::Radial180) {
      centre = {0.5f, 0};
      start = 180;
      sweep = 180;
    } else if (item.fillMethod == Fill::Radial90) {
      centre = {0, 0};
      sweep = 90;
    }
    const float total = sweep * amount;
    // A full circle at 0.25 sweeps 90 degrees in 9 steps. At least one step avoids dividing by
    // zero when the amount is 0.
    const int steps = std::max(1, static_cast<int>(std::ceil(total / kFanStep)));
    SDL_FPoint previous = Edge(centre, start);
    for (int i = 1; i <= steps; ++i) {
      // Subtracting from the start angle runs clockwise. Each triangle begins on the edge point
      // where the last one ended, so no gap opens between them.
      SDL_FPoint next =
          Edge(centre, start - total * static_cast<float>(i) / static_cast<float>(steps));
      triangle(centre, previous, next);
      previous = next;
    }
  }
  // At zero the triangles have no area, and nothing is sent to SDL.
  if (amount <= 0) return;
  // Without an index list, each three vertices in a row make one triangle.
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
}

void SdlRenderer::DrawText(const DrawItem& item, Rect rect, Color color) {
  const SDL_FRect box = ToWindow(rect);
  const bool light = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b > kLightText;
  // Sizes are passed in window pixels, so text is made at the size it is shown: font size 20 at
  // scale 1.5 asks for 30.
  const TextCache::Block* block =
      texts_.Get(item.text, static_cast<int>(std::lround(item.fontSize * scaleY_)),
                 static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h)),
                 item.bestFit, item.alignment, light);
  if (!block) return;
  // The anchors count row by row, three to a row from the top left: value 5 is column 2, row 1,
  // the right edge at middle height.
  const int column = static_cast<int>(item.alignment) % 3,
            row = static_cast<int>(item.alignment) / 3;
  const float w = static_cast<float>(block->width), h = static_cast<float>(block->height);
  const float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
  const float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - h) / 2 : box.y + box.h - h;
  const SDL_Color c = ToSdl(color);
  if (block->outline) {
    const float b = static_cast<float>(block->outlineWidth);
    // The outline goes down first, with the fill on top of it. It reaches b pixels further on each
    // side: a 100 by 20 block with an outline of 2 takes 104 by 24, shifted 2 left and up.
    SDL_FRect around{std::round(x) - b, std::round(y) - b, w + 2 * b, h + 2 * b};
    SDL_Color o = ToSdl(kOutline);
    SDL_SetTextureColorMod(block->outline, o.r, o.g, o.b);
    // The text's own alpha, so that outline and fill fade together.
    SDL_SetTextureAlphaMod(block->outline, c.a);
    SDL_RenderCopyF(renderer_, block->outline, nullptr, &around);
  }
  // Whole pixels keep the glyphs from being blurred between two. The outline rounds the same x and
  // y, so the two stay aligned.
  SDL_FRect at{std::round(x), std::round(y), w, h};
  SDL_SetTextureColorMod(block->fill, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(block->fill, c.a);
  SDL_RenderCopyF(renderer_, block->fill, nullptr, &at);
}

// Reads what has been drawn but not yet presented, so it belongs between Draw and the window's
// Present, where GameView calls it.
bool SdlRenderer::SaveScreenshot(const std::string& path) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // Each step runs only if the one before succeeded; without a surface its pixels are never
  // touched.
  bool ok = shot &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                 shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (ok)
    engine::Log::Info("Screenshot: " + path + " (" + std::to_string(width) + "x" +
                      std::to_string(height) + ")");
  else
    engine::Log::Error("Screenshot: cannot write " + path + " (" + SDL_GetError() + ")");
  // Freed on success and failure alike, after SDL's error text has been logged.
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace presentation
