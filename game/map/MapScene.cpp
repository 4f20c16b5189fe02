#include "game/map/MapScene.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/map/Boat.h"
#include "game/map/LevelButton.h"
#include "game/map/MapManager.h"

using engine::GameObject;
using engine::RectTransform;
using Kelvo::CanvasConstructor;

namespace {

constexpr int kLevels = 30;
// The content is drawn at this scale, which the map manager's scroll formula assumes.
constexpr float kContentScale = 0.7625094f;
// Wide enough that the farthest scroll, -11000, shows its right end on the reference canvas.
constexpr float kContentWidth = (11000 + 1920) / kContentScale;
// High enough to fill screens up to 4:3 at the reference width.
constexpr float kContentHeight = 2000;
constexpr float kBackTileWidth = kContentHeight * 16 / 9;
// Every piece of the route is anchored at its parent's left middle, the parents' pivot.
constexpr CanvasConstructor::Anchor kRouteAnchor = {0, 0.5f, 0, 0.5f};
// 160 content units are 122 px on the reference canvas, big enough for a child's finger.
constexpr float kChestSize = 160;
// The boat's right edge keeps this far left of its chest's middle: half a chest and a little.
constexpr float kBoatGap = kChestSize / 2 + 4;
constexpr float kBoatWidth = 210;
constexpr float kBoatPivotX = 1 + kBoatGap / kBoatWidth;

// The chests wind along the sea from left to right.
engine::Vector2 ChestPlace(int level) {
  const float step = static_cast<float>(level - 1);
  return {300 + 560 * step, 260 * std::sin(step * 0.9f)};
}

RectTransform* AddLayer(const std::string& name, engine::Transform* parent) {
  RectTransform* rect = nullptr;
  CanvasConstructor::AddObject(name, parent, rect);
  rect->Stretch();
  rect->pivot = {0, 0.5f};
  return rect;
}

engine::ParticleSystem* AddEffect(const std::string& name, engine::Transform* parent,
                                  float duration, bool loop) {
  GameObject* go = GameObject::CreateUI(name, parent);
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  effect->duration = duration;
  effect->startLifetime = 1;
  effect->loop = loop;
  return effect;
}

LevelButton* AddChest(int level, engine::Transform* levels, MapManager* map) {
  const engine::Vector2 at = ChestPlace(level);
  GameObject* go = CanvasConstructor::AddObject(std::to_string(level), levels, kRouteAnchor,
                                                {at.x, at.y, kChestSize, kChestSize}, 0.5f, 0.5f);
  auto* image = go->AddComponent<engine::Image>();
  image->sprite = "map_chest_locked";
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = image;
  auto* chest = go->AddComponent<LevelButton>();
  chest->CheastOpenFull = "map_chest_full";
  chest->CheastOpenEmpty = "map_chest_empty";
  chest->WherePlay =
      level % 2 == 1 ? LevelButton::TypeGameplay::OnBeach : LevelButton::TypeGameplay::OnSea;
  chest->Map = map;
  // Seven seconds cover the four salutes.
  chest->Firework = AddEffect("Firework", go->transform(), 7, false);
  chest->Shiny = AddEffect("Shiny", go->transform(), 1.5f, true);
  if (level % 5 == 0) {
    GameObject* mayak = CanvasConstructor::AddObject(
        "Mayak", go->transform(), {0.5f, 0.5f, 0.5f, 0.5f}, {110, 70, 100, 200}, 0.5f, 0.5f);
    auto* figure = mayak->AddComponent<engine::SkeletonAnimation>();
    figure->skeletonDataName = "Mayak";
    chest->skeletonMayak = figure;
  }
  engine::Ref<LevelButton> target(chest);
  button->onClick.Subscribe([target] {
    if (target) target->SetLevel();
  });
  return chest;
}

void BuildRouteDot(GameObject& root) {
  auto* rect = static_cast<RectTransform*>(root.transform());
  rect->anchorMin = {kRouteAnchor[0], kRouteAnchor[1]};
  rect->anchorMax = {kRouteAnchor[2], kRouteAnchor[3]};
  rect->sizeDelta = {32, 16};
  auto* image = root.AddComponent<engine::Image>();
  image->sprite = "map_route_dot";
  image->raycastTarget = false;
}

}  // namespace

void BuildMapScene(engine::Scene&) {
  engine::Resources::RegisterTemplate("Map/RouteDot", BuildRouteDot);

  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::StandaloneInputModule>();

  RectTransform* canvas = nullptr;
  CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
  RectTransform* view = nullptr;
  CanvasConstructor::AddObject("MapView", canvas, view);
  view->Stretch();

  RectTransform* content = nullptr;
  CanvasConstructor::AddObject("ContentMap", view, content, {0, 0.5f, 0, 0.5f},
                               {0, 0, kContentWidth, kContentHeight}, 0, 0.5f);
  content->localScale = {kContentScale, kContentScale, 1};
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;

  RectTransform* sea = AddLayer("Sea", content);
  for (int i = 0; i * kBackTileWidth < kContentWidth; ++i) {
    auto* tile = CanvasConstructor::AddObject("SeaTile", sea, {0, 0, 0, 1},
                                              {i * kBackTileWidth, 0, kBackTileWidth, 0}, 0, 0.5f)
                     ->AddComponent<engine::Image>();
    tile->sprite = "map_back";
    tile->raycastTarget = false;
  }
  RectTransform* route = AddLayer("Route", content);
  RectTransform* levels = AddLayer("Levels", content);

  auto* map = GameObject::Create("MapManager")->AddComponent<MapManager>();
  map->ContentMap = content;
  map->Levels = levels;
  for (int level = 1; level <= kLevels; ++level) AddChest(level, levels, map);

  // Last among the chests, so it is drawn over the route; it takes no taps, so a chest under it
  // can still be chosen. Its pivot lies right of the picture, so the boat waits just before the
  // chest it stands at and leaves that chest in view.
  GameObject* boatObject = CanvasConstructor::AddObject("Boat", levels, kRouteAnchor,
                                                        {0, 0, kBoatWidth, 184}, kBoatPivotX, 0.5f);
  auto* boatImage = boatObject->AddComponent<engine::Image>();
  boatImage->sprite = "map_boat";
  boatImage->raycastTarget = false;
  auto* boat = boatObject->AddComponent<Boat>();
  boat->LevelParent = levels;
  boat->LineParent = route;
  boat->Line = "Map/RouteDot";
  boat->IntervalLine = 80;
}
