/*
 * Runs the result screen: Start fills in the texts, the panel picture, the restart target and the
 * coins, then starts one figure's sequence for a win or a loss and both for a draw. Each sequence
 * waits for ClimbToChest, then WalkToTop hands over to an arrival callback. After a win or a loss
 * the arrival brings in the panel and the buttons; on a draw the hero's arrival leads to
 * Handshake, which does so.
 */
#include "game/result/GameOverController.h"

#include <fmt/format.h>

#include <cassert>
#include <utility>

#include "audio/AudioController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/analytics/GoogleAnalytics.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/scenes/Scenes.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/duel/DuelPrefs.h"
#include "game/result/DigModeResult.h"
#include "game/result/ResultPrefs.h"
#include "publisher/DrumlinSdk.h"

using engine::Ref;
using Kelvo::AudioController;
using Kelvo::BufferManager;
using Kelvo::StreamGroup;
using Vars = Kelvo::BufferConsts::Vars;
using GoogleAnalytics = Kelvo::AnalyticsLog::GoogleAnalytics;

// What the hero's and the pirate's sequences do differently on the way up to the chest.
struct GameOverController::Figure {
  Ref<engine::SkeletonAnimation> skeleton;
  Ref<engine::SkeletonAnimation> rival;
  Ref<engine::GameObject> body;
  // World positions used by index: 1 is the foot of the climb, 2 its end, 3 the goal on a draw and
  // 4 the goal on a win. A win thus needs at least five points.
  std::vector<engine::Vector3> points;
  std::string rivalSad;
  std::string walk;
  // Duration of the move to points[1]; the length of the walk animation is a separate value.
  float walkSeconds;
  std::string climb;
  // Added to the walk animation's length before the walk to the top starts.
  float settle;
  Ref<engine::ParticleSystem> coins;
};

void GameOverController::Start() {
  DrumlinSdk::Instance()->ShowInterstitial();
  AudioController::PlaySound("ocean", StreamGroup::FX, 0.5f, true);
  // The points must be read before a sequence starts, because each sequence copies its vector into
  // a Figure.
  TransformToPositionRuve(posRuve);
  TransformToPositionPirate(posPirate);
  ScoreText->text = std::to_string(BufferManager::GetVar<int>(Vars::Scores));
  // Take also clears the mark, so it is called just once here. A dig result goes before TypeGame,
  // which otherwise picks Game2 for 2 and Game3 for any other value.
  RestartButton->target = DigModeResult::Take()                             ? Kelvo::Scenes::Game
                          : BufferManager::GetVar<int>(Vars::TypeGame) == 2 ? Kelvo::Scenes::Game2
                                                                            : Kelvo::Scenes::Game3;
  switch (BufferManager::GetVar<int>(Vars::WinStatus)) {
    case 1:
      BufferManager::SetVar(Vars::VictoriesCount,
                            BufferManager::GetVar<int>(Vars::VictoriesCount) + 1);
      imgTopPanel->sprite = imgVictory;
      StartCoroutine(Ruve_Win(false));
      break;
    case -1:
      imgTopPanel->sprite = imgLoss;
      StartCoroutine(Pirate_Win(false));
      break;
    // Any status but 1 and -1 counts as a draw, and both figures then climb at the same time.
    default:
      imgTopPanel->sprite = imgDraw;
      StartCoroutine(Ruve_Win(true));
      StartCoroutine(Pirate_Win(true));
      break;
  }
  const int level = BufferManager::GetVar<int>(Vars::CurrentLevel);
  BestScoreText->text =
      fmt::format("{}", DuelPrefs::kBestMove.Of(std::to_string(level)).GetFloat());
  // The three coins are added whatever the outcome.
  ResultPrefs::kCoins.SetInt(ResultPrefs::kCoins.GetInt() + 3);
}

void GameOverController::Update() {
  // Unscaled time keeps the rays turning at the same speed when the game's time scale changes.
  objRays->transform()->localEulerAngles.z += rotationSpeed * engine::Time::unscaledDeltaTime();
}

namespace {

void AppendPositions(const std::vector<Ref<engine::Transform>>& points,
                     std::vector<engine::Vector3>& to) {
  // Adds to the vector without clearing it, so a second call would put its points behind the first
  // ones and leave the indices in use unchanged.
  for (const Ref<engine::Transform>& point : points) to.push_back(point->position());
}

}  // namespace

void GameOverController::TransformToPositionRuve(
    const std::vector<Ref<engine::Transform>>& points) {
  AppendPositions(points, vecRuve);
}

void GameOverController::TransformToPositionPirate(
    const std::vector<Ref<engine::Transform>>& points) {
  AppendPositions(points, vecPirate);
}

engine::Routine GameOverController::Ruve_Win(bool isDraw) {
  const Figure hero{.skeleton = skeletonRuve,
                    .rival = skeletonPirate,
                    .body = objChar_Ruve,
                    .points = vecRuve,
                    .rivalSad = "sad_2",
                    .walk = "walk_Ruvo",
                    .walkSeconds = 0.8f,
                    .climb = "Ruve_ClimbsUp_toСhest_3",
                    .settle = 0.8f,
                    .coins = pfxCoinsRuve};
  // The sequence goes on only when the climb's routine has finished, its last wait included.
  co_yield ClimbToChest(hero, isDraw);
  Ref<GameOverController> self(this);
  WalkToTop(hero, isDraw, [self, isDraw] {
    if (self) self->RuveArrives(isDraw);
  });
}

engine::Routine GameOverController::Pirate_Win(bool isDraw) {
  const Figure pirate{.skeleton = skeletonPirate,
                      .rival = skeletonRuve,
                      .body = objChar_Pirate,
                      .points = vecPirate,
                      .rivalSad = "sad",
                      .walk = "walk_raccoon",
                      .walkSeconds = 1.0f,
                      .climb = "Pirate_ClimbsUp_toСhest_3",
                      .settle = 1.5f,
                      .coins = pfxCoinsPirate};
  co_yield ClimbToChest(pirate, isDraw);
  Ref<GameOverController> self(this);
  WalkToTop(pirate, isDraw, [self, isDraw] {
    if (self) self->PirateArrives(isDraw);
  });
}

// The figure is taken by value, so the routine keeps its own copy across its waits; the callbacks
// below copy it again because they run later.
engine::Routine GameOverController::ClimbToChest(Figure figure, bool isDraw) {
  Play(figure.skeleton, "idle_Pupil_2", true);
  co_yield engine::WaitForSeconds(1);
  // On a draw the rival is in its own climb, and a sad animation would replace the one it is
  // playing.
  if (!isDraw) Play(figure.rival, figure.rivalSad, true);
  Play(figure.skeleton, figure.walk, true);
  // Read right after Play, while the walk is the current animation; later the idle or the climb
  // would be measured.
  const float walkLength = CurrentLength(figure.skeleton);
  Ref<GameOverController> self(this);
  engine::Tweens::Move(figure.body->transform(), figure.points[1], figure.walkSeconds)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete([self, figure] {
        if (!self) return;
        Play(figure.skeleton, "idle_Pupil_2", true);
        Kelvo::DelayedCallHandler::Invoke(
            self.get(),
            [figure] {
              Play(figure.skeleton, figure.climb, false);
              engine::Tweens::Move(figure.body->transform(), figure.points[2], 0.5f);
            },
            0.4f);
      });
  // This wait runs beside the tweens and is not tied to them. The hero's move, pause and climb
  // take 0.8 + 0.4 + 0.5 = 1.7 s, and the pirate's 1.9 s; a walk animation of 1 s gives waits of
  // 1.8 s and 2.5 s. Keep the sum above the tweens' total when changing a time, or the walk to the
  // top starts during the climb.
  co_yield engine::WaitForSeconds(walkLength + figure.settle);
}

void GameOverController::WalkToTop(const Figure& figure, bool isDraw,
                                   std::function<void()> onArrive) {
  AudioController::PlaySound("Coins-3", StreamGroup::FX, 1, false);
  figure.coins->Play();
  Play(figure.skeleton, figure.walk, true);
  // The arrival callback runs when this one-second move is complete.
  engine::Tweens::Move(figure.body->transform(), figure.points[isDraw ? 3 : 4], 1)
      ->OnComplete(std::move(onArrive));
}

void GameOverController::RuveArrives(bool isDraw) {
  if (!isDraw) {
    SayWin();
    SlideButtonsIn();
    animTopPanel->SetTrigger("show_panel");
    PfxConfettiAndSoundFx();
    Play(skeletonRuve, "happy_win_1", true);
    return;
  }
  PfxConfettiAndSoundFx();
  Play(skeletonRuve, "extends_hand_Ruve", false);
  // The length is that of the hand animation started just above, so the handshake begins as the
  // hand is fully out.
  Kelvo::DelayedCallHandler::Invoke(this, Kelvo::Listener<>(this, &GameOverController::Handshake),
                                    CurrentLength(skeletonRuve));
}

void GameOverController::PirateArrives(bool isDraw) {
  // On a draw the hero's sequence closes the screen.
  if (isDraw) {
    Play(skeletonPirate, "extends_hand_raccoon", false);
    return;
  }
  SayLoose();
  SlideButtonsIn();
  animTopPanel->SetTrigger("show_panel");
  PfxConfettiAndSoundFx();
  Play(skeletonPirate, "happy_win_2", true);
}

// Takes over both skeletons at once. The buttons, the spoken line and the logged event for a draw
// come a second later, from here alone, since both arrival methods leave them out on a draw.
void GameOverController::Handshake() {
  animTopPanel->SetTrigger("show_panel");
  Play(skeletonRuve, "shaking_hand_Ruve", true);
  Play(skeletonPirate, "shaking_hand_raccoon", true);
  Ref<GameOverController> self(this);
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        // The controller may be gone when the second is up.
        if (!self) return;
        self->SayDeadHeat();
        self->SlideButtonsIn();
        Play(self->skeletonRuve, "idle_Pupil_2", true);
        Play(self->skeletonPirate, "idle_Pupil_2", true);
      },
      1);
}

void GameOverController::SlideButtonsIn() {
  SlideToX(objBtnRestart->transform(), pointBtnRestart, 1.5f);
  SlideToX(objBtnGoToMap->transform(), pointBtnGoToMap, 1.5f);
}

void GameOverController::SlideToX(engine::Transform* button, const Ref<engine::Transform>& point,
                                  float seconds) {
  // A UI rectangle is drawn and tapped where its anchored position puts it, so the button moves
  // by its anchored x until its centre stands over the point's.
  auto* rect = dynamic_cast<engine::RectTransform*>(button);
  auto* target = dynamic_cast<engine::RectTransform*>(point.get());
  assert(rect && target && "the result screen's buttons and their points are UI rectangles");
  // The distance between the two centres is added to the present anchored x: at 100, with the
  // button's centre at 700 and the point's at 500, the goal is 100 + 500 - 700 = -100. It is
  // worked out once, so a point that moves later is not followed.
  const float to =
      rect->anchoredPosition.x + target->rootRect().center().x - rect->rootRect().center().x;
  engine::Tweens::To(
      rect, [rect] { return rect->anchoredPosition.x; },
      [rect](float x) { rect->anchoredPosition.x = x; }, to, seconds);
}

void GameOverController::PfxConfettiAndSoundFx() {
  pfxConfetti_1->Play();
  pfxConfetti_2->Play();
  AudioController::PlaySound("tadam6", StreamGroup::FX, 1, false);
}

void GameOverController::SayWin() {
  // The upper bound is left out, as in MarkAtRandom's use of Range, so this picks 38 or 39; 40 is
  // the line for a draw.
  AudioController::PlaySound("hp - " + std::to_string(engine::Random::Range(38, 40)),
                             StreamGroup::FX, 1, false);
  GoogleAnalytics::LogEvent("LevelOver", "Win", "", 0);
  GoogleAnalytics::LogEvent("ComplentLevel",
                            std::to_string(BufferManager::GetVar<int>(Vars::CurrentLevel)), "", 0);
}

void GameOverController::SayLoose() {
  // Picks 41, 42 or 43.
  AudioController::PlaySound("hp - " + std::to_string(engine::Random::Range(41, 44)),
                             StreamGroup::FX, 1, false);
  GoogleAnalytics::LogEvent("LevelOver", "Loose", "", 0);
}

void GameOverController::SayDeadHeat() {
  AudioController::PlaySound("hp - 40", StreamGroup::FX, 1, false);
  GoogleAnalytics::LogEvent("LevelOver", "DeadHeat", "", 0);
}

void GameOverController::Play(const Ref<engine::SkeletonAnimation>& skeleton,
                              const std::string& animation, bool loop) {
  // Everything plays on track 0, so a new animation replaces the one before it, and CurrentLength
  // reads the same track.
  skeleton->state().SetAnimation(0, animation, loop);
}

float GameOverController::CurrentLength(const Ref<engine::SkeletonAnimation>& skeleton) {
  // Needs an animation on track 0, so call it after Play.
  return skeleton->state().GetCurrent(0)->duration();
}
