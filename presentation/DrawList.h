// What a frame draws, in drawing order, built from the running scenes: each camera's view of the
// world by camera depth, then the screen canvases by sorting order, then the immediate-mode
// overlay. Pure bookkeeping: nothing here touches a window.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "presentation/DrawItem.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace presentation {

class PictureCatalog;

class DrawList {
 public:
  explicit DrawList(PictureCatalog& pictures);

  // Rebuilds the list from the current player's loaded scenes for its screen size. Buffers are
  // kept from frame to frame, so a steady scene allocates nothing here.
  void Build();
  const std::vector<DrawItem>& items() const { return items_; }
  // What the screen shows where nothing is drawn: the last colour-buffer clear, else black.
  engine::Color background() const { return background_; }

 private:
  // Something of the world, placed in world units before a camera maps it to the screen.
  struct WorldThing {
    DrawItem item;           // `rect` unused until a camera places it
    engine::Vector2 centre;  // world units
    engine::Vector2 size;    // world units
    int sortingLayer = 0;
    int sortingOrder = 0;
    float z = 0;
    int layer = 0;
    size_t sequence = 0;
    // A canvas drawn through a camera, sorted among the world's pictures.
    const engine::Canvas* canvas = nullptr;
  };
  struct RootCanvas {
    const engine::Canvas* canvas;
    size_t sequence;
  };

  void CollectWorld(engine::GameObject* go, bool inCanvas);
  // `scale` mirrors the picture where negative; the sorting keys come with `thing`.
  void AddWorldPicture(WorldThing thing, const engine::GameObject& go, const Picture& picture,
                       engine::Color color, bool flipX, bool flipY, engine::Vector2 scale);
  void AddWorldThing(WorldThing thing);
  void AddCameraView(const engine::Camera& camera, bool withCameraCanvases);
  void AddCanvas(const engine::Canvas& canvas);
  void AddUI(engine::GameObject* go, float alpha, const engine::Transform* viewport, bool clipped,
             engine::Rect clip, float scaleFactor);
  void AddImmediateOverlay();
  // The picture of a skeleton stand-in: "<data>_<animation on track 0>", else "<data>"; a skin
  // other than the default first tries the same names with "_<skin>" after "<data>".
  const Picture& SkeletonPicture(engine::SkeletonAnimation& skeleton);

  PictureCatalog& pictures_;
  engine::Color background_;
  std::vector<DrawItem> items_;
  std::vector<WorldThing> world_;
  std::vector<const engine::Camera*> cameras_;
  std::vector<RootCanvas> canvases_;
  std::vector<engine::GameObject*> roots_;
  std::string scratchName_;
  size_t sequence_ = 0;
};

}  // namespace presentation
