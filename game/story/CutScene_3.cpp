/*
 * Runs the scene as a chain of numbered stages, where a stage arranges the call that starts the
 * next: a timer, the end of a spoken line or the end of a camera slide. Stage 0 only sets the ship
 * sailing; the visibility event then starts stage 1. These triggers all advance one shared
 * counter, so a stage must arrange a single Story() call, as a second would run later stages
 * early.
 */
#include "game/story/CutScene_3.h"

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/props/OnBecameVisibleScript.h"

using namespace engine;
using Kelvo::Scenes;

void CutScene_3::OnEnable() { OnBecameVisibleScript::OnVisible += {this, &CutScene_3::PlayStory}; }

void CutScene_3::OnDisable() { OnBecameVisibleScript::OnVisible -= {this, &CutScene_3::PlayStory}; }

void CutScene_3::Start() {
  cam = Camera::main();
  ListenComplete(hippo.get(), [this](TrackEntry& e) { OnCompleteAnimation(e); });
  PlayStory(delay);
  Kelvo::AudioController::PlaySound("ocean", Kelvo::StreamGroup::FX, 0.5f, true);
}

void CutScene_3::OnCompleteAnimation(TrackEntry& trackEntry) {
  if (trackEntry.animationName() == "paw_gesture_forward") Play(hippo.get(), "idle_Pupil_1", false);
}

void CutScene_3::MoveToCamera(Transform* _parent) {
  Transform* eye = cam->transform();
  eye->SetParent(_parent, true);
  // Local x 0 is the parent's own x, so the slide also ends on a parent that is moving, such as
  // the host on the sailing ship, and the camera then travels with it. Local y and z are left as
  // they are.
  Tweens::LocalMoveX(eye, 0, 2)->OnComplete(WhileAlive([this] { Story(); }));
}

void CutScene_3::Fire(size_t index) {
  // The range test comes first so that a short list is not indexed past its end. With two boxes,
  // Fire(2) logs and returns, and stage 6 carries on.
  if (index >= needBreak.size() || !needBreak[index]) {
    Log::Error("CutScene_3: " + gameObject()->name() + " has no box " + std::to_string(index) +
               " in needBreak; the cannon holds its fire. Give the scene three boxes.");
    return;
  }
  pirate->Shoot(needBreak[index].get());
}

void CutScene_3::Duck() { Play(hippo.get(), "bend_over_Pumbe", false); }

void CutScene_3::FireAndDuck(size_t index) {
  Fire(index);
  After(1.8f, [this] {
    Duck();
    Story();
  });
}

void CutScene_3::Step(int current) {
  switch (current) {
    case 0:
      twn = Tweens::MoveX(hippoShip->transform(), Point_End_Move_Pirate->position().x, 30)
                ->SetEase(Ease::Linear);
      break;
    case 1:
      Play(hippo.get(), "idle_talk", true);
      After(Say(RandomNameSound(hippoPhraseUra)), [this] { Story(); });
      break;
    case 2:
      Play(hippo.get(), "idle_Pupil_1", true);
      FireAndDuck(0);
      break;
    case 3:
      FireAndDuck(1);
      break;
    case 4:
      After(1, [this] { MoveToCamera(pirate->transform()); });
      break;
    case 5: {
      Play(pirateSLT.get(), "SayCycle", true);
      const float t = Say(RandomNameSound(piratePhrase));
      After(t, [this] { Play(pirateSLT.get(), "Idle5", true); });
      // For a line of 2 s the captain is back at rest at 2 s and stage 6 starts at 2.2 s.
      After(t + 0.2f, [this] { Story(); });
      break;
    }
    case 6:
      // Plain Fire, because MoveToCamera below already arranges the next stage; FireAndDuck would
      // add a second Story() call.
      Fire(2);
      After(1, [this] { Duck(); });
      Duck();
      MoveToCamera(hippo->transform());
      break;
    case 7:
      After(2, [this] { Story(); });
      break;
    case 8:
      Play(hippo.get(), "sad", false);
      After(0.5f, [this] {
        Log::Debug("4######");
        Play(hippo.get(), "idle_talk", true);
        Kelvo::Audio::AudioControllerBase::PlayRandom(hippoPhrase)
            .Intervals({0, 0.8f})
            .OnComplete(WhileAlive([this] { Story(); }))
            .Start();
      });
      break;
    case 9:
      Play(hippo.get(), "paw_gesture_forward", false);
      PlayStory(0.5f);
      break;
    default:
      SwitchTo(Scenes::Game3);
      break;
  }
}
