/*
 * Runs the board's cycle as a chain of delayed calls, Uncover to TryCover to Cover and back to
 * Uncover, each step scheduling the next. The sliding itself does the rest: cells are covered and
 * uncovered by the trigger callbacks as the board's collider meets and leaves them.
 */
#include "game/dig/BigBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/cells/HoleController.h"
#include "game/dig/DigPrefs.h"
#include "game/dig/GameController.h"
#include "game/host/PumbleGame.h"

void BigBoard::Awake() {
  RegisterMethod("Uncover", [this] { Uncover(); });
  RegisterMethod("TryCover", [this] { TryCover(); });
  RegisterMethod("Cover", [this] { Cover(); });
}

void BigBoard::Start() {
  // The flag is set only by the callback handed to the host, so if no host is there the next board
  // tries again.
  if (DigPrefs::kHeardBigBoard.GetInt() == 0) {
    const engine::Ref<DigContext> context = Context;
    Kelvo::DelayedCallHandler::Invoke(
        this,
        [context] {
          const DigTurn* turn = DigContext::RunningIn(context);
          if (PumbleGame* host = turn ? turn->Host() : nullptr)
            host->SpeakAfterCurrentSpeech(kExplanation, [] { DigPrefs::kHeardBigBoard.SetInt(1); });
        },
        kExplanationDelay);
  }
  Invoke("Uncover", static_cast<float>(TimeClose));
}

bool BigBoard::HeroRunning() const {
  // With no dig mode running the cast gives null, which counts as a hero at rest, and the cycle
  // goes on.
  const auto* dig = dynamic_cast<const GameController*>(DigContext::RunningIn(Context));
  return dig && dig->IsExcavate;
}

void BigBoard::SlideTo(float y) {
  const engine::Vector3 at = transform()->position();
  engine::Tweens::Move(transform(), {at.x, y, 0}, kSlideSeconds)->SetEase(engine::Ease::InOutBack);
}

void BigBoard::Uncover() {
  SlideTo(kOpenY);
  Invoke("TryCover", static_cast<float>(TimeOpen));
}

void BigBoard::TryCover() {
  if (HeroRunning())
    Invoke("TryCover", kRunRetry);
  else
    Invoke("Cover", kCoverDelay);
}

// The hero may have set off during the kCoverDelay wait, so this asks again. With the defaults and
// an idle hero, the board rises at 40 s, TryCover runs at 90 s and it comes down at 95 s.
void BigBoard::Cover() {
  if (HeroRunning()) {
    TryCover();
    return;
  }
  SlideTo(kCoveringY);
  Invoke("Uncover", static_cast<float>(TimeClose));
}

void BigBoard::OnTriggerEnter2D(engine::Collider2D* other) {
  if (auto* cell = other->gameObject()->GetComponent<HoleController>()) cell->CoverHole();
}

void BigBoard::OnTriggerExit2D(engine::Collider2D* other) {
  if (auto* cell = other->gameObject()->GetComponent<HoleController>()) cell->UncoverHole();
}
