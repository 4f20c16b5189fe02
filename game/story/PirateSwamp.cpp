/*
 * Speaks an opening line, then waits for Finish to be called by name, which speaks the closing
 * line and schedules Go by name for when it ends.
 */
#include "game/story/PirateSwamp.h"

#include "audio/AudioControllerBase.h"
#include "audio/StreamGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/PointerEventData.h"
#include "game/duel/Hints.h"

using namespace engine;

void PirateSwamp::Awake() {
  RegisterMethod("Finish", [this] { Finish(); });
  RegisterMethod("Go", [this] { Go(); });
}

void PirateSwamp::Start() {
  animator = GetComponent<Animator>();
  // The upper bound is excluded, so the draw is 1 or 2.
  const char* opening = Random::Range(1, 3) == 1 ? "pr - 16" : "pr - 18";
  // The sound's completion holds its own reference instead of `this`, so it stays valid to run,
  // and does nothing, once the animator is gone.
  const Ref<Animator> talking = animator;
  Kelvo::Audio::AudioControllerBase::Play(std::vector<std::string>{opening})
      .Group(static_cast<int>(Kelvo::StreamGroup::PIRATE))
      .OnComplete([talking] {
        if (talking) talking->SetTrigger("StopSay");
      })
      .Start();
}

void PirateSwamp::Finish() {
  if (animator) animator->SetTrigger("Say");
  Hints::PlayHints("pr - 17", [this](float length) { Invoke("Go", length); });
}

void PirateSwamp::Go() {
  if (!GTSB) {
    Log::Error("PirateSwamp: " + gameObject()->name() + " has no GTSB button to leave by");
    return;
  }
  GTSB->Click(PointerEventData{});
}
