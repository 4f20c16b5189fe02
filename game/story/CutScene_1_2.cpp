/*
 * Plays a scripted scene as numbered steps, each starting its animations, moves and spoken lines
 * and arranging what leads to the next. That is a finished tween, a timer, or one of the hero's
 * completed animations reported to OnCompleteAnimation. A step that arranged none of these would
 * leave the story standing.
 */
#include "game/story/CutScene_1_2.h"

#include "audio/AudioController.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using Kelvo::Scenes;

void CutScene_1_2::Start() {
  cam = Camera::main();
  ListenComplete(skeletonRuve.get(), [this](TrackEntry& e) { OnCompleteAnimation(e); });
  PlayStory(delay);
  Kelvo::AudioController::PlaySound("ocean", Kelvo::StreamGroup::FX, 0.5f, true);
}

void CutScene_1_2::OnCompleteAnimation(TrackEntry& trackEntry) {
  const std::string& name = trackEntry.animationName();
  // "paw_gesture_forward" is left out because step 3 sets its own 0.5 s timer, and counting its
  // end too would advance the script twice.
  if (name == "looking_into_the_pipe_stop" || name == "happy_win_1" ||
      name == "Ruve_look_to_horizon")
    Story();
}

void CutScene_1_2::RunTo(const Ref<Transform>& point, std::function<void()> then) {
  Play(skeletonRuve.get(), "run", true);
  Tweens::LocalMove(objRuve->transform(), point->localPosition, 1)
      ->OnComplete(WhileAlive([this, then = std::move(then)] {
        Play(skeletonRuve.get(), "RaccoonSon_idle_talk_1", false);
        After(1, then);
      }));
}

void CutScene_1_2::Step(int current) {
  switch (current) {
    case 0:
      SizeCamera(2, 2)->OnComplete(WhileAlive([this] { Story(); }));
      break;
    case 1:
      Play(skeletonRuve.get(), "looking_into_the_pipe_stop", false);
      break;
    case 2:
      Play(skeletonRuve.get(), "happy_win_1", true);
      break;
    case 3:
      Play(skeletonRuve.get(), "paw_gesture_forward", false);
      PlayStory(0.5f);
      break;
    case 4:
      Play(skeletonRuve.get(), "Ruve_look_to_horizon", true);
      objRuve->transform()->localScale = {-1, 1, 1};
      Tweens::Move(objCam->transform(), pointCam_1->position(), 4);
      SizeCamera(5, 2);
      After(2, [this] {
        Tweens::MoveX(pirateShip->transform(), Point_End_Move_Pirate->position().x, 6)
            ->SetEase(Ease::Linear);
        // This runs 2.5 s into the step, half a second after the pirates' ship sets off.
        After(0.5f, [this] {
          Tweens::Move(objCam->transform(), pointCam_2->position(), 4);
          Say(RandomNameSound(piratePhrase));
          Story();
        });
      });
      break;
    case 5:
      // Each leg is 1 s of running and 1 s of talking, so the two take 4 s and the next step is
      // asked for at about 5 s.
      RunTo(pointRuve_1, [this] {
        // Undoes the mirroring from step 4, so only the first leg is run mirrored.
        objRuve->transform()->localScale = {1, 1, 1};
        RunTo(pointRuve_2, [this] {
          Play(skeletonRuve.get(), "paw_gesture_forward_2", true);
          PlayStory(1);
        });
      });
      break;
    case 6: {
      pfxWater_SheepRun->Play();
      pfxWater_SheepIdle->Stop();
      Tweens::MoveX(skeleton_RuveShip->transform(), Point_End_Move_Pirate->position().x, 3)
          ->SetEase(Ease::Linear);
      // The wait covers the whole line and 1 s more: a 3 s line gives 4 s.
      const float length = Say(RandomNameSound(hippoPhrase));
      PlayStory(length + 1);
      break;
    }
    default:
      // The first of the two stage ends to arrive switches; the loader refuses the later one.
      SwitchTo(Scenes::Game3);
      break;
  }
}
