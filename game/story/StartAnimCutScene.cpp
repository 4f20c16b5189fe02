/*
 * Builds the scene in code: a canvas with a stretched sea picture, then the ship and the host as
 * world objects. The IntroFilm component comes last because it is given pointers to both.
 */
#include "game/story/StartAnimCutScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/story/IntroFilm.h"

using engine::GameObject;

void BuildStartAnimCutScene(engine::Scene&) {
  engine::RectTransform* canvas = nullptr;
  // CreateCanvas fills in `canvas`, which AddObject then takes as the parent, so the two calls
  // cannot change places.
  Kelvo::CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
  engine::RectTransform* backRect = nullptr;
  Kelvo::CanvasConstructor::AddObject("Background", canvas, backRect);
  backRect->Stretch();
  auto* background = backRect->gameObject()->AddComponent<engine::Image>();
  background->sprite = "story_back_sea";
  background->raycastTarget = false;

  // The pirates' ship waits beyond the right edge and sails in towards the host.
  GameObject* ship = GameObject::Create("PirateShip");
  ship->transform()->localPosition = {12, -1.5f, 0};
  ship->AddComponent<engine::SpriteRenderer>()->sprite = "Cannon_IdleShip2";

  GameObject* host = GameObject::Create("Pumble");
  host->transform()->localPosition = {-5.5f, -2, 0};
  auto* hostFigure = host->AddComponent<engine::SkeletonAnimation>();
  hostFigure->skeletonDataName = "Pumble";

  auto* film = GameObject::Create("IntroFilm")->AddComponent<IntroFilm>();
  // Both fields are set after AddComponent has returned, so IntroFilm cannot count on them in
  // anything that runs during AddComponent.
  film->Ship = ship->transform();
  film->Host = hostFigure;
}
