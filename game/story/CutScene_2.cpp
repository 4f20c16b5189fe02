/*
 * Plays a scripted sea scene whose steps are moved on from three sides: timers and line lengths,
 * the ends of "sad" and "paw_gesture_forward", and the visibility event. Step 0 only starts the
 * ship's long move and arranges no follow-up, so the script waits there for the event.
 */
#include "game/story/CutScene_2.h"

#include "audio/AudioController.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/props/OnBecameVisibleScript.h"

using namespace engine;
using Kelvo::Scenes;

// OnVisible belongs to the class and outlives this component, so OnDisable has to remove the same
// pair or the event would go on calling a scene that is gone.
void CutScene_2::OnEnable() { OnBecameVisibleScript::OnVisible += {this, &CutScene_2::PlayStory}; }

void CutScene_2::OnDisable() { OnBecameVisibleScript::OnVisible -= {this, &CutScene_2::PlayStory}; }

void CutScene_2::Start() {
  cam = Camera::main();
  ListenComplete(skeleton_Ruve.get(), [this](TrackEntry& e) { OnCompleteAnimation(e); });
  PlayStory(delay);
  Kelvo::AudioController::PlaySound("ocean", Kelvo::StreamGroup::FX, 0.5f, true);
}

void CutScene_2::OnCompleteAnimation(TrackEntry& trackEntry) {
  if (trackEntry.animationName() == "sad") {
    Play(skeleton_Ruve.get(), "idle_talk", true);
    After(Say(RandomNameSound(hippoPhrase)), [this] { Story(); });
  } else if (trackEntry.animationName() == "paw_gesture_forward") {
    Play(skeleton_Ruve.get(), "idle_Pupil_1", false);
    PlayStory(1);
  }
}

void CutScene_2::Step(int current) {
  switch (current) {
    case 0:
      twn = Tweens::MoveX(hippoShip->transform(), Point_End_Move_Pirate->position().x, 30)
                ->SetEase(Ease::Linear);
      break;
    case 1:
      PlayStory(3);
      break;
    case 2: {
      Play(skeleton_Ruve.get(), "idle_talk", true);
      After(Say(RandomNameSound(hippoPhraseUra)),
            [this] { Play(skeleton_Ruve.get(), "idle_Pupil_1", true); });
      Tweens::MoveX(pirateShip->transform(), Point_End_Move_Pirate->position().x, 16)
          ->SetEase(Ease::Linear);
      // The pirate speaks 4.5 s into the step, and the next step is asked for at 6 s whatever the
      // length of the line.
      After(4.5f, [this] {
        Play(skeleton_Pirate.get(), "Cat_sa4ok_talk", true);
        After(Say(RandomNameSound(piratePhrase)),
              [this] { Play(skeleton_Pirate.get(), "Cat_sa4ok", true); });
        PlayStory(1.5f);
      });
      break;
    }
    case 3:
      Play(skeleton_Ruve.get(), "sad", false);
      break;
    case 4:
      Play(skeleton_Ruve.get(), "paw_gesture_forward", false);
      break;
    default:
      After(0.5f, [] { SwitchTo(Scenes::Game3); });
      break;
  }
}
