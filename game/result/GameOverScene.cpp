/*
 * Assembles the result screen back to front and then hands it to one controller. Camera and event
 * system come first, then the camera-drawn backdrop with the chest in the world, then the overlay
 * canvas with panel, buttons and host. The figures and effects come last, once the controller
 * exists, because AddFigure writes its waypoints straight into the controller's lists. Nothing is
 * animated here: the pieces are left in their waiting places, and the controller reaches them
 * through the references set at the end.
 */
#include "game/result/GameOverScene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/host/PumbleGame.h"
#include "game/result/GameOverController.h"
#include "game/scenes/GoToSceneButton.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SceneCamera.h"

using engine::GameObject;
using engine::Vector3;
using Kelvo::CanvasConstructor;
using Kelvo::SceneManagement::GoToSceneButton;

namespace {

// Buttons rest below the panel; they wait this far to either side, beyond the canvas's edges.
constexpr float kButtonsY = 90, kButtonRestX = 150, kButtonWaitX = 800;
// Scores read at a glance on the panel's fields; best fit shrinks a long one.
constexpr int kScoreFontSize = 48;

// The anchor is the parent's bottom centre, so x counts from the middle and a negative x lies to
// the left. The picture follows from the object's name: "GoToMap" asks for "btn_GoToMap", so
// renaming a button also changes its sprite.
GoToSceneButton* AddButton(const std::string& name, engine::Transform* parent, float x,
                           Kelvo::Scenes target) {
  engine::Image* image =
      AddCanvasImage(name, parent, {0.5f, 0, 0.5f, 0}, {x, kButtonsY, 180, 120}, "btn_" + name);
  auto* button = image->gameObject()->AddComponent<GoToSceneButton>();
  button->target = target;
  return button;
}

// Shares the buttons' anchor, pivot and height, so a button slid to the point's x comes to rest
// exactly on it with no change in y.
engine::Transform* AddPoint(const std::string& name, engine::Transform* parent, float x) {
  return CanvasConstructor::AddObject(name, parent, {0.5f, 0, 0.5f, 0}, {x, kButtonsY, 10, 10},
                                      0.5f, 0.5f)
      ->transform();
}

engine::ParticleSystem* AddEffect(const std::string& name, Vector3 at, float duration) {
  auto* effect = PlaceObject(name, at)->AddComponent<engine::ParticleSystem>();
  effect->duration = duration;
  effect->startLifetime = 1;
  return effect;
}

// A figure standing on its first waypoint; the waypoints lead to the foot of the chest (1), its
// top (2), the meeting place of a draw (3) and the winner's place (4).
engine::SkeletonAnimation* AddFigure(const std::string& name, const std::string& skeleton,
                                     const std::vector<Vector3>& points,
                                     std::vector<engine::Ref<engine::Transform>>& waypoints) {
  // For "Ruve" this makes "RuvePoint_0" to "RuvePoint_4". The order matters, since the sequences
  // pick waypoints by index. The points get no parent, so they stay put while the figure moves.
  for (size_t i = 0; i < points.size(); ++i)
    waypoints.emplace_back(
        PlaceObject(name + "Point_" + std::to_string(i), points[i])->transform());
  // Reads points[0], so the list must not be empty.
  return AddSkeleton(PlaceObject(name, points[0]), skeleton);
}

}  // namespace

void BuildGameOverScene(engine::Scene&) {
  AddSceneCamera();
  AddEventSystem();

  // The backdrop and the turning rays are drawn through the camera, behind the figures and the
  // chest they climb; the panel, the buttons and the host lie over them.
  engine::RectTransform* backCanvas = AddBackgroundCanvas();
  AddBackground(backCanvas, "result_back");
  engine::Image* rays =
      AddCanvasImage("Rays", backCanvas, {0.5f, 1, 0.5f, 1}, {0, -200, 700, 700}, "rays");
  rays->raycastTarget = false;
  PlaceObject("Chest", {0, -0.9f, 0})->AddComponent<engine::SpriteRenderer>()->sprite =
      "result_chest";

  engine::RectTransform* canvas = AddOverlayCanvas();
  engine::Image* panel =
      AddCanvasImage("TopPanel", canvas, {0.5f, 1, 0.5f, 1}, {0, -150, 520, 260}, "panel_draw");
  // The panel waits above the screen until the end of the sequence drops it in.
  auto* panelAnimator = panel->gameObject()->AddComponent<engine::Animator>();
  panelAnimator->AddState("Hidden", {.length = 1});
  panelAnimator->AddState("Shown", {.length = 0.5f});
  panelAnimator->AddTransition("show_panel", "Shown");
  // The anchors span the panel's upper left quarter and the zero placement adds nothing to it, so
  // the field measures 260 by 130 units of the 520 by 260 panel. The best score gets the upper
  // right quarter.
  engine::Text* score =
      CanvasConstructor::AddText(panel->transform(), {0, 0.5f, 0.5f, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
  score->gameObject()->set_name("ScoreText");
  score->fontSize = kScoreFontSize;
  engine::Text* best =
      CanvasConstructor::AddText(panel->transform(), {0.5f, 0.5f, 1, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
  best->gameObject()->set_name("BestScoreText");
  best->fontSize = kScoreFontSize;
  // At 800 from the middle, a button 180 wide has its inner edge at 710, out of view unless half
  // the canvas is wider than that. Restart begins with the target None, which the loader refuses,
  // so a real scene must be set before a tap can switch.
  GoToSceneButton* restart = AddButton("Restart", canvas, -kButtonWaitX, Kelvo::Scenes::None);
  GoToSceneButton* map = AddButton("GoToMap", canvas, kButtonWaitX, Kelvo::Scenes::Map);
  engine::Transform* restartPoint = AddPoint("PointRestart", canvas, -kButtonRestX);
  engine::Transform* mapPoint = AddPoint("PointGoToMap", canvas, kButtonRestX);

  engine::SkeletonAnimation* hostFigure =
      AddCanvasFigure("Pumble", canvas, {0, 0, 0, 0}, {160, 200, 240, 320}, "Pumble");
  hostFigure->gameObject()->AddComponent<PumbleGame>()->Animator = hostFigure;

  auto* controller = GameObject::Create("GameOverController")->AddComponent<GameOverController>();
  // The first string names the object, the second its skeleton data. The pirate's list below
  // mirrors this one in x: in a draw the two meet at -0.6 and 0.6, 1.2 units apart, while the
  // winner's place (0, 1) is the same in both lists.
  controller->skeletonRuve =
      AddFigure("Ruve", "ResultRuvo",
                {{-6, -2, 0}, {-1.5f, -2, 0}, {-0.5f, 0.5f, 0}, {-0.6f, -2, 0}, {0, 1, 0}},
                controller->posRuve);
  controller->skeletonPirate =
      AddFigure("Pirate", "ResultRaccoon",
                {{6, -2, 0}, {1.5f, -2, 0}, {0.5f, 0.5f, 0}, {0.6f, -2, 0}, {0, 1, 0}},
                controller->posPirate);
  controller->objChar_Ruve = controller->skeletonRuve->gameObject();
  controller->objChar_Pirate = controller->skeletonPirate->gameObject();
  controller->ScoreText = score;
  controller->BestScoreText = best;
  controller->RestartButton = restart;
  controller->animTopPanel = panelAnimator;
  controller->objRays = rays->gameObject();
  controller->objBtnRestart = restart->gameObject();
  controller->objBtnGoToMap = map->gameObject();
  controller->pointBtnRestart = restartPoint;
  controller->pointBtnGoToMap = mapPoint;
  // The confetti sits at y 4, one unit below the top of the camera's view. The coins sit at y 0.8,
  // 0.3 above the waypoints on top of the chest.
  controller->pfxConfetti_1 = AddEffect("Confetti_1", {-3, 4, 0}, 3);
  controller->pfxConfetti_2 = AddEffect("Confetti_2", {3, 4, 0}, 3);
  controller->pfxCoinsRuve = AddEffect("CoinsRuve", {-0.5f, 0.8f, 0}, 1);
  controller->pfxCoinsPirate = AddEffect("CoinsPirate", {0.5f, 0.8f, 0}, 1);
  controller->imgTopPanel = panel;
  controller->imgDraw = "panel_draw";
  controller->imgVictory = "panel_victory";
  controller->imgLoss = "panel_loss";
}
