// What a frame draws, in drawing order, built from the running scenes.
#include "presentation/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/PictureCatalog.h"

namespace presentation {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// A playing effect shows as one soft square of this many world units.
constexpr float kParticleQuadSize = 0.5f;
// Replaces the full opacity that NameColor() gives, so what lies behind an effect still shows.
constexpr float kParticleAlpha = 0.6f;
// The immediate-mode overlay's text size and box shade.
constexpr float kOverlayFontSize = 16;
constexpr Color kOverlayBox{0, 0, 0, 0.5f};

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A light, steady colour per name, so the same stand-in looks the same on every run.
Color NameColor(std::string_view name) {
  // Hashed by hand from the bytes of the name, because std::hash promises no equal results between
  // runs.
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  auto channel = [&](int shift) {
    // Each channel lies between 0.35 and 0.85, so no name comes out black or white: byte 0 gives
    // 0.35, 51 gives 0.45 and 255 gives 0.85.
    return 0.35f + 0.5f * static_cast<float>((h >> shift) & 0xff) / 255;
  };
  return {channel(0), channel(8), channel(16), 1};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give size zero, not a negative one: spans 0 to 10 and 20 to 30
  // have x0 = 20 and x1 = 10, so the width is 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether the object holds a canvas: its graphics and those below it are the canvas's, drawn
// with it or, while it is switched off, not at all.
bool HasCanvas(const engine::GameObject& go) {
  for (const auto& c : go.components())
    if (dynamic_cast<engine::Canvas*>(c.get()) && !c->IsDestroyPending()) return true;
  return false;
}

bool Live(const engine::Component& c) { return c.enabled() && !c.IsDestroyPending(); }

}  // namespace

// The catalogue is held by reference and the items point at its pictures, so it must outlive this
// list.
DrawList::DrawList(PictureCatalog& pictures) : pictures_(pictures) {}

// Works in three steps: collect things, cameras and canvases from the scenes, sort each of the
// three, then emit items back to front. Later items cover earlier ones, so the order of the steps
// is the drawing order.
void DrawList::Build() {
  items_.clear();
  world_.clear();
  cameras_.clear();
  canvases_.clear();
  sequence_ = 0;
  background_ = engine::Display::lastClearColor().value_or(Color::black());

  engine::SceneSystem& scenes = engine::Player::Current().scenes();
  auto walk = [&](const engine::Scene* scene) {
    if (!scene) return;
    // One buffer serves every scene, so CollectWorld() must not refill it while this loop runs
    // over it.
    scene->GetRootGameObjects(roots_);
    for (engine::GameObject* root : roots_) CollectWorld(root, false);
  };
  for (const auto& scene : scenes.loaded()) walk(scene.get());
  // Walked last, so among equal sorting keys and equal z the persistent objects are drawn over
  // those of the loaded scenes.
  walk(scenes.persistent());

  // Lower sorting keys first; among equals the farther (greater z) first, then scene order.
  std::sort(world_.begin(), world_.end(), [](const WorldThing& a, const WorldThing& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    // std::sort does not keep the order of equals; without this last key, overlapping things could
    // swap places.
    return a.sequence < b.sequence;
  });
  std::sort(cameras_.begin(), cameras_.end(),
            [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
  std::sort(canvases_.begin(), canvases_.end(), [](const RootCanvas& a, const RootCanvas& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.sequence < b.sequence;
  });

  // Canvases drawn through a camera belong to the main camera's view, else the first one's.
  const engine::Camera* canvasCamera = cameras_.empty() ? nullptr : cameras_.front();
  // The cameras are sorted by now, so with several tagged ones the one of lowest depth is taken.
  for (const engine::Camera* camera : cameras_)
    if (camera->gameObject()->CompareTag("MainCamera")) {
      canvasCamera = camera;
      break;
    }
  for (const engine::Camera* camera : cameras_) AddCameraView(*camera, camera == canvasCamera);

  // Without any camera, a camera canvas has no view to appear in and is drawn here like an overlay
  // one. Otherwise AddCameraView() has drawn it already, and adding it here would show it twice.
  for (const RootCanvas& root : canvases_)
    if (root.canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay || !canvasCamera)
      AddCanvas(*root.canvas);
  AddImmediateOverlay();
}

// Walks an object and everything below it, parents before children, which sets the scene order
// used to break ties. An inactive object ends the walk for its whole subtree.
void DrawList::CollectWorld(engine::GameObject* go, bool inCanvas) {
  if (!go->activeInHierarchy() || go->IsDestroyPending()) return;
  const engine::Transform* t = go->transform();
  inCanvas = inCanvas || HasCanvas(*go);
  for (const auto& owned : go->components()) {
    engine::Component* c = owned.get();
    if (!Live(*c)) continue;
    if (auto* camera = dynamic_cast<engine::Camera*>(c)) {
      cameras_.push_back(camera);
    } else if (auto* canvas = dynamic_cast<engine::Canvas*>(c)) {
      // A nested canvas is not listed, because AddUI() reaches it while walking down from its
      // root.
      if (canvas->isRootCanvas() && canvas->renderMode != engine::RenderMode::WorldSpace) {
        canvases_.push_back({canvas, canvases_.size()});
        // The sort puts greater z first, so infinity places the canvas behind everything with the
        // same keys. With sortingOrder 5 it covers sprites of order 4 in layer 0, while sprites of
        // order 5 cover it.
        if (canvas->renderMode == engine::RenderMode::ScreenSpaceCamera)
          AddWorldThing({.sortingOrder = canvas->sortingOrder,
                         .z = std::numeric_limits<float>::infinity(),
                         .layer = go->layer,
                         .canvas = canvas});
      }
    } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(c)) {
      if (sprite->sprite.empty()) continue;
      AddWorldPicture({.sortingLayer = sprite->sortingLayer, .sortingOrder = sprite->sortingOrder},
                      *go, pictures_.Find(sprite->sprite), sprite->color, sprite->flipX,
                      sprite->flipY, t->lossyScale().xy());
    } else if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(c)) {
      // Below a canvas, AddUI() draws the skeleton in its rectangle instead.
      if (inCanvas) continue;
      const engine::Skeleton& pose = skeleton->skeleton();
      // The pose's sign is passed as a flip, so only its size goes into the scale. With ScaleX -2
      // left signed, AddWorldPicture() would see a flip and a negative scale, and the two would
      // cancel out.
      Vector2 scale{t->lossyScale().x * std::abs(pose.ScaleX),
                    t->lossyScale().y * std::abs(pose.ScaleY)};
      AddWorldPicture({}, *go, SkeletonPicture(*skeleton), Color::white(), pose.ScaleX < 0,
                      pose.ScaleY < 0, scale);
    } else if (auto* image = dynamic_cast<engine::Image*>(c)) {
      // A UI image outside any canvas has no rectangle to fill: it stands in the world as a
      // sprite would.
      if (inCanvas || image->sprite.empty()) continue;
      AddWorldPicture({}, *go, pictures_.Find(image->sprite),
                      Multiply(image->color, image->rendererColor), false, false,
                      t->lossyScale().xy());
      // AddWorldPicture() appends exactly one thing, so the last one is this image. The reference
      // is good only until the next thing is added.
      DrawItem& item = world_.back().item;
      item.filled = image->type == engine::Image::Type::Filled;
      item.fillMethod = image->fillMethod;
      item.fillAmount = image->fillAmount();
    } else if (auto* effect = dynamic_cast<engine::ParticleSystem*>(c)) {
      if (!effect->isPlaying()) continue;
      const engine::Vector3 at = t->position();
      // The sign of the scale is dropped, as a plain square has nothing to mirror: a scale of (2,
      // -1) gives 1 by 0.5 world units.
      const Vector2 scale = t->lossyScale().xy();
      Color color = NameColor(go->name());
      color.a = kParticleAlpha;
      AddWorldThing(
          {.item = {.kind = DrawItem::Kind::Quad, .object = go, .color = color},
           .centre = at.xy(),
           .size = {kParticleQuadSize * std::abs(scale.x), kParticleQuadSize * std::abs(scale.y)},
           .z = at.z,
           .layer = go->layer});
    }
  }
  for (const engine::Transform* child : t->children()) CollectWorld(child->gameObject(), inCanvas);
}

void DrawList::AddWorldPicture(WorldThing thing, const engine::GameObject& go,
                               const Picture& picture, Color color, bool flipX, bool flipY,
                               Vector2 scale) {
  const engine::Transform* t = go.transform();
  const engine::Vector3 at = t->position();
  // A flip and a negative scale each mirror the picture, and both together cancel out, hence the
  // != on each axis.
  thing.item = {.kind = picture.exists() ? DrawItem::Kind::Picture : DrawItem::Kind::Placeholder,
                .object = &go,
                .angle = t->rotationZ(),
                .flipX = flipX != (scale.x < 0),
                .flipY = flipY != (scale.y < 0),
                .color = color,
                .picture = &picture};
  if (!picture.exists()) {
    thing.item.text = picture.name;
    Color hue = NameColor(picture.name);
    thing.item.color = {hue.r, hue.g, hue.b, color.a};
  }
  thing.centre = at.xy();
  // At scale 1, a picture kPixelsPerUnit pixels wide covers one world unit. The sign of the scale
  // is already in the flips.
  thing.size = {picture.width / PictureCatalog::kPixelsPerUnit * std::abs(scale.x),
                picture.height / PictureCatalog::kPixelsPerUnit * std::abs(scale.y)};
  thing.z = at.z;
  thing.layer = go.layer;
  AddWorldThing(thing);
}

void DrawList::AddWorldThing(WorldThing thing) {
  // Pictures, effects and camera canvases draw their numbers from this one counter, so ties
  // between different kinds also follow scene order.
  thing.sequence = sequence_++;
  world_.push_back(thing);
}

// Tries names from the most to the least specific. For data "hero", skin "red" and animation "run"
// these are "hero_red_run", "hero_red", "hero_run" and "hero". With nothing on track 0 the two
// names with an animation are left out.
const Picture& DrawList::SkeletonPicture(engine::SkeletonAnimation& skeleton) {
  const engine::TrackEntry* entry = skeleton.state().GetCurrent(0);
  // A costume is a skin with pictures of its own, "<data>_<skin>_<animation>" and
  // "<data>_<skin>"; a skin without them shows the default look.
  const std::string& skin = skeleton.skeleton().skinName();
  if (skin != "default") {
    scratchName_.assign(skeleton.skeletonDataName);
    scratchName_ += '_';
    scratchName_ += skin;
    const size_t skinned = scratchName_.size();
    if (entry) {
      scratchName_ += '_';
      scratchName_ += entry->animationName();
      if (const Picture* pose = pictures_.Lookup(scratchName_)) return *pose;
      // Cuts the animation off again, leaving "<data>_<skin>" for the next lookup.
      scratchName_.resize(skinned);
    }
    if (const Picture* look = pictures_.Lookup(scratchName_)) return *look;
  }
  if (entry) {
    scratchName_.assign(skeleton.skeletonDataName);
    scratchName_ += '_';
    scratchName_ += entry->animationName();
    if (const Picture* pose = pictures_.Lookup(scratchName_)) return *pose;
  }
  // Lookup() may come back with none, but Find() gives a picture in every case; one that does not
  // exist becomes a placeholder in the callers.
  return pictures_.Find(skeleton.skeletonDataName);
}

void DrawList::AddCameraView(const engine::Camera& camera, bool withCameraCanvases) {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  const engine::Vector3 eye = camera.transform()->position();
  // orthographicSize is half the height of the view in world units: 720 pixels and a size of 5
  // give 72 pixels per unit. A wider screen shows more of the world, not a larger one.
  const float pixelsPerUnit = height / (2 * camera.orthographicSize);
  for (const WorldThing& thing : world_) {
    // The layer test comes before the canvas test, so a camera that leaves out a canvas's layer
    // does not draw that canvas either.
    if (!camera.Draws(thing.layer)) continue;
    if (thing.canvas) {
      // Only one camera's view takes the canvases; otherwise each camera would draw them again.
      if (withCameraCanvases) AddCanvas(*thing.canvas);
      continue;
    }
    // A copy, because every camera places the same thing in a rectangle of its own.
    DrawItem item = thing.item;
    const float w = thing.size.x * pixelsPerUnit, h = thing.size.y * pixelsPerUnit;
    // The eye maps to the middle of the screen. At 72 pixels per unit and 1280 wide, a one-unit
    // thing centred one unit to the right has its centre at 712 and its left edge at 676.
    item.rect = {(thing.centre.x - eye.x) * pixelsPerUnit + width / 2 - w / 2,
                 (thing.centre.y - eye.y) * pixelsPerUnit + height / 2 - h / 2, w, h};
    if (item.color.a > 0) items_.push_back(item);
  }
}

void DrawList::AddCanvas(const engine::Canvas& canvas) {
  AddUI(canvas.gameObject(), 1, nullptr, false, {}, canvas.scaleFactor());
}

// Draws an element, then its children over it. Alpha, viewport and clip go down by value, so what
// one branch changes does not reach its siblings.
void DrawList::AddUI(engine::GameObject* go, float alpha, const engine::Transform* viewport,
                     bool clipped, Rect clip, float scaleFactor) {
  if (!go->activeInHierarchy() || go->IsDestroyPending()) return;
  auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
  if (!rt) return;
  // A separate pass before the drawing one, so a group fades its object's graphics even when it
  // comes after them in the component list. Alphas multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if
  // the inner group ignores its parents.
  for (const auto& owned : go->components())
    if (auto* group = dynamic_cast<engine::CanvasGroup*>(owned.get()); group && Live(*group))
      alpha = (group->ignoreParentGroups ? 1 : alpha) * group->alpha;
  const Rect screen = rt->screenRect();

  // Rectangles are laid out unturned; a turned element turns about its rectangle's centre.
  const float angle = rt->rotationZ();
  // Uses the clip handed down from above, as this element's own clip is worked out only after its
  // graphics are added. A mask's own image is therefore not cut by that mask.
  auto add = [&](DrawItem item, Color color) {
    item.object = go;
    item.rect = screen;
    item.angle = angle;
    item.color = color;
    item.color.a *= alpha;
    item.clipped = clipped;
    item.clip = clip;
    if (item.color.a > 0 && screen.width > 0 && screen.height > 0) items_.push_back(item);
  };
  // True when a scroll view further up named this object as its viewport. Clipping starts here and
  // not at the scroll view, so elements beside the viewport, such as scroll bars, stay whole.
  bool clipsChildren = go->transform() == viewport;
  for (const auto& owned : go->components()) {
    engine::Component* c = owned.get();
    if (!Live(*c)) continue;
    if (auto* image = dynamic_cast<engine::Image*>(c)) {
      Color color = Multiply(image->color, image->rendererColor);
      DrawItem item{.filled = image->type == engine::Image::Type::Filled,
                    .fillMethod = image->fillMethod,
                    .fillAmount = image->fillAmount()};
      // An image without a sprite is a plain coloured rectangle here, while in the world it is
      // skipped.
      if (image->sprite.empty()) {
        item.kind = DrawItem::Kind::Quad;
      } else {
        const Picture& picture = pictures_.Find(image->sprite);
        item.picture = &picture;
        item.kind = picture.exists() ? DrawItem::Kind::Picture : DrawItem::Kind::Placeholder;
        if (!picture.exists()) {
          item.text = picture.name;
          Color hue = NameColor(picture.name);
          color = {hue.r, hue.g, hue.b, color.a};
        }
      }
      add(item, color);
    } else if (auto* text = dynamic_cast<engine::Text*>(c)) {
      if (text->text.empty()) continue;
      // Font sizes are in canvas units, and the scale factor turns them into pixels: size 20 at a
      // factor of 1.5 is drawn at 30.
      add({.kind = DrawItem::Kind::Text,
           .text = text->text,
           .fontSize = static_cast<float>(text->fontSize) * scaleFactor,
           .alignment = text->alignment,
           .bestFit = text->resizeTextForBestFit},
          Multiply(text->color, text->rendererColor));
    } else if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(c)) {
      const Picture& picture = SkeletonPicture(*skeleton);
      DrawItem item{
          .kind = picture.exists() ? DrawItem::Kind::Picture : DrawItem::Kind::Placeholder,
          .flipX = skeleton->skeleton().flipX(),
          .picture = &picture};
      Color color = Color::white();
      if (!picture.exists()) {
        item.text = picture.name;
        color = NameColor(picture.name);
      }
      add(item, color);
    } else if (dynamic_cast<engine::Mask*>(c)) {
      clipsChildren = true;
    } else if (auto* scroll = dynamic_cast<engine::ScrollRect*>(c)) {
      // The content shows only through the view: the viewport, else the scroll view itself.
      if (const engine::RectTransform* view = scroll->viewport.get())
        viewport = view;
      else
        clipsChildren = true;
    }
  }
  if (clipsChildren) {
    // A nested clip can only shrink the visible area: a view spanning 50 to 150 inside one
    // spanning 0 to 100 shows 50 to 100.
    clip = clipped ? Intersect(clip, screen) : screen;
    clipped = true;
  }
  for (const engine::Transform* child : go->transform()->children())
    AddUI(child->gameObject(), alpha, viewport, clipped, clip, scaleFactor);
}

void DrawList::AddImmediateOverlay() {
  const float height = static_cast<float>(engine::Screen::height());
  for (const engine::GUIElement& e : engine::GUI::drawn()) {
    // Overlay rectangles count from the top-left corner.
    const Rect rect{e.rect.x, height - e.rect.y - e.rect.height, e.rect.width, e.rect.height};
    using Kind = engine::GUIElement::Kind;
    // The box goes in before the text, so the text lies on top; labels have no box.
    if (e.kind != Kind::Label)
      items_.push_back(
          {.kind = DrawItem::Kind::Quad, .rect = rect, .color = Multiply(kOverlayBox, e.color)});
    if (e.text.empty()) continue;
    items_.push_back({.kind = DrawItem::Kind::Text,
                      .rect = rect,
                      .color = e.color,
                      .text = e.text,
                      .fontSize = kOverlayFontSize,
                      .alignment = e.kind == Kind::Label ? engine::TextAnchor::UpperLeft
                                                         : engine::TextAnchor::MiddleCenter});
  }
}

}  // namespace presentation
