/*
 * Shared building steps that create an object, attach its components, set the few values the
 * scenes rely on and return the part a caller may go on to configure. World objects go through
 * PlaceObject, canvas objects through CanvasConstructor, and both kinds of figure end in
 * AddSkeleton. The helpers keep no state, so a second call makes a second object.
 */
#include "game/scenes/SceneBuilding.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"

using engine::GameObject;
using Kelvo::CanvasConstructor;

GameObject* PlaceObject(const std::string& name, engine::Vector3 position,
                        engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  // Relative to the parent; with the default null parent this is the world position.
  go->transform()->localPosition = position;
  return go;
}

engine::SkeletonAnimation* AddSkeleton(GameObject* go, const std::string& data) {
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataName = data;
  return skeleton;
}

engine::Collider2D* AddDiggerBody(GameObject* go) {
  go->AddComponent<engine::Rigidbody2D>();
  auto* col = go->AddComponent<engine::CircleCollider2D>();
  col->radius = 0.35f;
  col->isTrigger = true;
  // The returned collider is the caller's handle for switching it on; its circle is then 0.7 units
  // across.
  col->set_enabled(false);
  return col;
}

void AddEventSystem() {
  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::StandaloneInputModule>();
}

engine::RectTransform* AddOverlayCanvas() {
  // CreateCanvas hands the new canvas back through this reference argument.
  engine::RectTransform* canvas = nullptr;
  CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
  return canvas;
}

engine::RectTransform* AddBackgroundCanvas() {
  engine::RectTransform* canvas = nullptr;
  CanvasConstructor::CreateCanvas("BackgroundCanvas", engine::RenderMode::ScreenSpaceCamera,
                                  canvas);
  return canvas;
}

engine::Image* AddBackground(engine::Transform* canvas, const std::string& sprite) {
  engine::RectTransform* rect = nullptr;
  CanvasConstructor::AddObject("Background", canvas, rect);
  rect->Stretch();
  auto* background = rect->gameObject()->AddComponent<engine::Image>();
  background->sprite = sprite;
  background->raycastTarget = false;
  return background;
}

engine::Image* AddCanvasImage(const std::string& name, engine::Transform* parent,
                              const CanvasConstructor::Anchor& anchor, engine::Rect placement,
                              const std::string& sprite) {
  // The 0.5 pivots put the placement's x and y at the image's centre: {0, -150, 520, 260} reaches
  // 260 to either side and 130 up and down.
  auto* image = CanvasConstructor::AddObject(name, parent, anchor, placement, 0.5f, 0.5f)
                    ->AddComponent<engine::Image>();
  image->sprite = sprite;
  return image;
}

engine::SkeletonAnimation* AddCanvasFigure(const std::string& name, engine::Transform* canvas,
                                           const CanvasConstructor::Anchor& anchor,
                                           engine::Rect placement, const std::string& data) {
  return AddSkeleton(CanvasConstructor::AddObject(name, canvas, anchor, placement, 0.5f, 0.5f),
                     data);
}
