/*
 * Lets the figures' own animations drive the scene: after a short wait Start's coroutine attaches
 * listeners, then named events trigger spoken lines and the end of one captain's animation
 * switches the scene. The numbered stages are a second way through, in which OnCompleteAnimation,
 * the jump's landing and the heap's tween call PlayStory to move the counter on.
 */
#include "game/story/CutScene_4.h"

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using Kelvo::Scenes;

void CutScene_4::Start() {
  cam = Camera::main();
  StartCoroutine(Begin());
}

Routine CutScene_4::Begin() {
  // Listeners attach to whatever is on track 0 at that moment, so the wait gives the figures time
  // to have an animation there.
  co_yield WaitForSeconds(0.1f);
  StartEvent();
  Kelvo::AudioController::PlaySound("ocean", Kelvo::StreamGroup::FX, 0.5f, true);
  Kelvo::AudioController::PlaySound("Night_crickets", Kelvo::StreamGroup::FX, 0.5f, true);
}

void CutScene_4::StartEvent() {
  // Both figures share this handler, so the event's name alone decides the line, whichever figure
  // sent it.
  const auto onEvent = [this](TrackEntry& entry, const std::string& e) { State_Event(entry, e); };
  ListenEvent(pirateCapitane.get(), onEvent);
  ListenEvent(pirate.get(), onEvent);
  ListenComplete(pirateCapitane.get(), [this](TrackEntry& entry) { State_Complete(entry); });
}

void CutScene_4::State_Event(TrackEntry&, const std::string& e) {
  if (e == "Enot_talk") Say(RandomNameSound(piratePhrase));
  if (e == "Cat_talk_1") Say(matrosPhrase);
  if (e == "pesok") Say("drop_sand");
}

void CutScene_4::State_Complete(TrackEntry& trackEntry) {
  if (trackEntry.animationName() == "Enot_0") SwitchTo(Scenes::Game2);
}

void CutScene_4::Jump(Vector3 _point) {
  Play(pirate.get(), "Cat_3", false);
  // The target is captured by value because the call runs after Jump has returned. Take-off at 0.5
  // s and a flight of 0.5 s put the landing about 1 s after the call.
  After(0.5f, [this, _point] {
    Transform* sailor = pirate->transform();
    sailor->localScale.x = -sailor->localScale.x;
    Tweens::Move(sailor, _point, 0.5f)->OnComplete(WhileAlive([this] {
      Transform* landed = pirate->transform();
      // The second change of sign restores the facing: a scale of 0.8 becomes -0.8 in the air and
      // 0.8 again here.
      landed->localScale.x = -landed->localScale.x;
      Play(pirate.get(), "0_0", true);
      PlayStory(0);
    }));
  });
}

void CutScene_4::OnCompleteAnimation(TrackEntry& trackEntry) {
  const std::string& name = trackEntry.animationName();
  if (name == "Cat_2") {
    PlayStory(0);
  } else if (name == "Enot_4") {
    Play(pirateCapitane.get(), "signature_move", false);
    PlayStory(0);
  } else if (name == "Cat_4") {
    Play(pirate.get(), "Cat_1", true);
    PlayStory(3);
  }
}

void CutScene_4::Step(int current) {
  switch (current) {
    case 0:
      Play(pirate.get(), "Cat_0", false);
      Play(pirateCapitane.get(), "Enot_1", false);
      // The heap takes 3 s to widen and PlayStory adds 1 s, so stage 1 starts about 4 s after
      // stage 0.
      Tweens::Scale(heap->transform(), Vector3{1.3f, 1, 1}, 3)->OnComplete(WhileAlive([this] {
        PlayStory(1);
      }));
      break;
    case 1:
      Play(pirate.get(), "Cat_2", false);
      break;
    case 2:
      if (points.empty() || !points[0]) {
        Log::Error("CutScene_4: " + gameObject()->name() +
                   " has no jump target in points; the sailor stays where it is");
        // Story() has already advanced the counter, so this runs stage 3 at once, inside stage 2,
        // and the missing jump does not stall the script.
        PlayStory(0);
      } else {
        Jump(points[0]->position());
      }
      break;
    case 3:
      Play(pirateCapitane.get(), "Enot_4", false);
      After(0.4f, [this] { Say(RandomNameSound(piratePhrase)); });
      break;
    case 4:
      Play(pirate.get(), "Cat_4", false);
      break;
    default:
      SwitchTo(Scenes::Game2);
      break;
  }
}
