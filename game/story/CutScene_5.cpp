/*
 * Plays the scene as numbered stages, mostly moved on by timers and tween completions. The shot is
 * the exception: stage 4 ends by starting the torch animation, and State_Complete, hearing that
 * animation end, fires the cannon and arranges stage 5. Start's coroutine must therefore attach
 * the listeners before the torch animation finishes. Camera moves go through the rig's position
 * and the camera's orthographic size together.
 */
#include "game/story/CutScene_5.h"

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using Kelvo::AudioController;
using Kelvo::Scenes;
using Kelvo::StreamGroup;

void CutScene_5::Start() { StartCoroutine(Begin()); }

Routine CutScene_5::Begin() {
  cam = Camera::main();
  AudioController::PlaySound("water_creek", StreamGroup::FX, 0.3f, true);
  AudioController::PlaySound("ocean", StreamGroup::FX, 0.5f, true);
  After(delay, [this] { Story(); });
  co_yield WaitForSeconds(0.1f);
  StartEvent2();
}

void CutScene_5::StartEvent2() {
  const auto complete = [this](TrackEntry& entry) { State_Complete(entry); };
  ListenComplete(skeleton_pirateCapIsland.get(), complete);
  ListenComplete(skeleton_pirateCapSheep.get(), complete);
}

void CutScene_5::State_Complete(TrackEntry& trackEntry) {
  // Completions of the other animations on both captains arrive here too, such as the run and the
  // throw; without this test each would fire the cannon and advance the story.
  if (trackEntry.animationName() != "Enot_Lowers_torch_on_gun") return;
  pfx_CannonShot->Play();
  AudioController::PlaySound("Shoot_whistle_short", StreamGroup::FX, 1);
  Play(skeleton_pirateCapSheep.get(), "Enot_Reaction_to_shot", false);
  objCore->SetActive(true);
  Tweens::Move(objCore->transform(), pointCore_1->position(), 0.5f);
  // The ball flies for 0.5 s, so it has been at its target for about half a second when stage 5
  // cuts to the rock.
  After(1, [this] { Story(); });
}

void CutScene_5::RunningSand() {
  AudioController::PlaySound("running_sand", StreamGroup::FX, 0.5f, true);
}

void CutScene_5::StopRunningSand() { Kelvo::Audio::AudioControllerBase::StopSound("running_sand"); }

void CutScene_5::Step(int current) {
  // This raw pointer serves only the current call; the callbacks that run later read the member
  // again.
  SkeletonAnimation* shore = skeleton_pirateCapIsland.get();
  switch (current) {
    case 0:
      RunningSand();
      Play(shore, "Enot_run", true);
      Tweens::MoveX(shore->transform(), pointCap_1->position().x, 3)
          ->SetEase(Ease::Linear)
          ->OnComplete(WhileAlive([this] {
            // The sand sound loops, so the end of the run has to stop it; stage 2 pairs the two
            // calls in the same way.
            StopRunningSand();
            Play(skeleton_pirateCapIsland.get(), "Enot_Looks_around", true);
            After(2, [this] { Story(); });
          }));
      break;
    case 1: {
      const TrackEntry* thrown = Play(shore, "Enot_Throws_chest", false);
      // The splash and the next stage run on separate timers from the same start: with a throw of
      // 2 s the splash comes at 1.3 s and stage 2 at 2 s.
      After(1.3f, [this] {
        AudioController::PlaySound("water_splash", StreamGroup::FX, 1);
        pfx_WaterSplash->Play();
      });
      // A throw the skeleton lacks takes no time, so the story still goes on.
      After(thrown ? thrown->duration() : 0, [this] { Story(); });
      break;
    }
    case 2:
      RunningSand();
      shore->transform()->localScale = {-1, 1, 1};
      Play(shore, "run", true);
      Tweens::MoveX(shore->transform(), pointCap_2->position().x, 2)->OnComplete(WhileAlive([this] {
        StopRunningSand();
        Play(skeleton_pirateCapIsland.get(), "Enot_1", true);
        Story();
      }));
      break;
    case 3:
      AudioController::StopSound("water_creek", StreamGroup::FX);
      objCam->transform()->set_position(pointCam_2->position());
      cam->orthographicSize = 7.52f;
      // Stage 4 runs within this same call, so the cut to the wide view is the starting point of
      // its slide, from size 7.52 down to 4.6 in 2 s.
      Story();
      break;
    case 4:
      Play(skeleton_pirateCapSheep.get(), "idle_Pupil_1", true);
      Tweens::Move(objCam->transform(), pointCam_3->position(), 2);
      // The rig's move also lasts 2 s, so this one completion stands for both tweens.
      SizeCamera(4.6f, 2)->OnComplete(WhileAlive([this] {
        Log::Debug("Here");
        Play(skeleton_pirateCapSheep.get(), "Enot_Lowers_torch_on_gun", false);
      }));
      break;
    case 5:
      objCam->transform()->set_position(pointCam_1->position());
      cam->orthographicSize = 4.6f;
      animRockExplode->SetTrigger("Explode");
      After(2, [this] { Story(); });
      break;
    case 6:
      // A line of 2 s starts the last stage after 3.2 s; one that does not play counts as 0.1 s
      // and gives 1.3 s.
      After(Say(RandomNameSound(piratePhrase)) + 1.2f, [this] { Story(); });
      break;
    default:
      SwitchTo(Scenes::Game2);
      break;
  }
}
