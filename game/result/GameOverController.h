// The result screen: asks for an interstitial, shows the finished level's turns and the best
// ever, adds the opening's coins and plays the win, loss or draw sequence of the hero and the
// pirate, ending with the host's line, the top panel and the restart and map buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/GoToSceneButton.h"

class GameOverController : public engine::Component {
 public:
  engine::Ref<engine::Text> ScoreText;
  engine::Ref<engine::Text> BestScoreText;
  engine::Ref<engine::GameObject> objChar_Ruve;
  engine::Ref<engine::GameObject> objChar_Pirate;
  engine::Ref<engine::SkeletonAnimation> skeletonRuve;
  engine::Ref<engine::SkeletonAnimation> skeletonPirate;
  engine::Ref<Kelvo::SceneManagement::GoToSceneButton> RestartButton;
  engine::Ref<engine::Animator> animTopPanel;
  engine::Ref<engine::GameObject> objRays;
  engine::Ref<engine::GameObject> objBtnRestart;
  engine::Ref<engine::GameObject> objBtnGoToMap;
  engine::Ref<engine::Transform> pointBtnRestart;
  engine::Ref<engine::Transform> pointBtnGoToMap;
  // At least five waypoints each; the sequences walk points 1 to 4.
  std::vector<engine::Ref<engine::Transform>> posRuve;
  std::vector<engine::Vector3> vecRuve;
  std::vector<engine::Ref<engine::Transform>> posPirate;
  std::vector<engine::Vector3> vecPirate;
  engine::Ref<engine::ParticleSystem> pfxConfetti_1;
  engine::Ref<engine::ParticleSystem> pfxConfetti_2;
  engine::Ref<engine::ParticleSystem> pfxCoinsRuve;
  engine::Ref<engine::ParticleSystem> pfxCoinsPirate;
  engine::Ref<engine::Image> imgTopPanel;
  std::string imgDraw;
  std::string imgVictory;
  std::string imgLoss;

  // Degrees per second of real time, so the rays turn on while the game is paused.
  static constexpr float rotationSpeed = -10.0f;

  void Start() override;
  void Update() override;

 private:
  void TransformToPositionRuve(const std::vector<engine::Ref<engine::Transform>>& points);
  void TransformToPositionPirate(const std::vector<engine::Ref<engine::Transform>>& points);
  engine::Routine Ruve_Win(bool isDraw);
  engine::Routine Pirate_Win(bool isDraw);
  void PfxConfettiAndSoundFx();
  void SayWin();
  void SayLoose();
  void SayDeadHeat();

  // The hero's and the pirate's sequences walk alike; what differs is one Figure each.
  struct Figure;
  engine::Routine ClimbToChest(Figure figure, bool isDraw);
  void WalkToTop(const Figure& figure, bool isDraw, std::function<void()> onArrive);
  void RuveArrives(bool isDraw);
  void PirateArrives(bool isDraw);
  void Handshake();
  void SlideButtonsIn();
  static void SlideToX(engine::Transform* button, const engine::Ref<engine::Transform>& point,
                       float seconds);
  static void Play(const engine::Ref<engine::SkeletonAnimation>& skeleton,
                   const std::string& animation, bool loop);
  // The length of the animation on track 0.
  static float CurrentLength(const engine::Ref<engine::SkeletonAnimation>& skeleton);
};
