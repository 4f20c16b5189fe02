/*
 * Serves several scenes with one builder, driven by a table. Registration only hands the catalog a
 * function for each row; the objects are made when that function is called. Build then puts up a
 * backdrop and a crew figure, and gives a CutScene component the row's line and the scene to go
 * to.
 */
#include "game/story/StoryStandIns.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/story/CutScene.h"

using Kelvo::Scenes;

namespace {

// One row of the table. `scene` supplies the name to register under, `background` is a sprite
// name, `line` is the name of a sound rather than text to show, and `target` is the scene that
// follows. The row for CutScene_4, for example, shows "story_back_beach", says "pr - 16" and leads
// to Game2.
struct StandIn {
  Scenes scene;
  const char* background;
  const char* line;
  Scenes target;
};

// Every scene the rotations name; the lines are ones the scripted scenes say.
constexpr StandIn kStandIns[] = {
    {Scenes::CutScene_1, "story_back_sea", "hp - 25", Scenes::Game3},
    {Scenes::CutScene_2, "story_back_sea", "hp - 26", Scenes::Game3},
    {Scenes::CutScene_3, "story_back_sea", "hp - 25", Scenes::Game3},
    {Scenes::CutScene_4, "story_back_beach", "pr - 16", Scenes::Game2},
    {Scenes::CutScene_5, "story_back_beach", "pr - 18", Scenes::Game2},
    {Scenes::PirateSwamp, "story_back_swamp", "pr - 17", Scenes::Game2},
};

void Build(const StandIn& standIn) {
  engine::RectTransform* canvas = nullptr;
  Kelvo::CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
  engine::RectTransform* backRect = nullptr;
  Kelvo::CanvasConstructor::AddObject("Background", canvas, backRect);
  backRect->Stretch();
  auto* background = backRect->gameObject()->AddComponent<engine::Image>();
  background->sprite = standIn.background;
  // The picture fills the whole canvas, so as a raycast target it would catch the pointer
  // everywhere.
  background->raycastTarget = false;

  engine::GameObject* crew = engine::GameObject::Create("Crew");
  crew->transform()->localPosition = {0, -1, 0};
  auto* figure = crew->AddComponent<engine::SkeletonAnimation>();
  figure->skeletonDataName = "StoryCrew";

  auto* story = engine::GameObject::Create("CutScene")->AddComponent<CutScene>();
  // The story gets the skeleton component itself, so the figure has to be created before it.
  story->_Animator = figure;
  story->target = standIn.target;
  story->StartSayDelay = 1;
  story->NameSound = standIn.line;
}

}  // namespace

void RegisterStoryStandIns() {
  // The loop variable must stay a reference. Each lambda captures it by reference and runs after
  // the loop has ended, which works because it refers to an element of the static table. A copy
  // per turn would be gone by then.
  for (const StandIn& standIn : kStandIns)
    engine::SceneCatalog::Register(Kelvo::EnumName(standIn.scene),
                                   [&standIn](engine::Scene&) { Build(standIn); });
}
