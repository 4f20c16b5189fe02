#include "framework/pause/TweenInit.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/player/Player.h"
#include "engine/tween/Tween.h"
#include "framework/pause/PauseManager.h"
#include "framework/settings/AwakeStatic.h"

namespace Kelvo {

namespace {
// The tweens the last pause held; none when no pause is pending.
std::optional<std::vector<engine::TweenHandle>> paused_tweens;
engine::ProcessState::Entry reset([] { paused_tweens.reset(); });
}  // namespace

void TweenInit::InitDefault() {
  AwakeStatic::Done("Kelvo.TweenInit");
  PauseManager::OnPause += &OnPause;
}

void TweenInit::OnPause(bool paused) {
  engine::TweenEngine& tweens = engine::Player::Current().tweens();
  if (paused) {
    // A tween its owner had paused before stays paused after the resume.
    const std::vector<engine::TweenHandle> before = tweens.PausedTweens();
    tweens.PauseAll();
    std::vector<engine::TweenHandle> held;
    for (engine::TweenHandle& tween : tweens.PausedTweens())
      if (std::find(before.begin(), before.end(), tween) == before.end())
        held.push_back(std::move(tween));
    if (paused_tweens)
      paused_tweens->insert(paused_tweens->end(), held.begin(), held.end());
    else
      paused_tweens = std::move(held);
    return;
  }
  if (!paused_tweens) return;
  for (const engine::TweenHandle& tween : *paused_tweens) tween->Play();
  paused_tweens.reset();
}

}  // namespace Kelvo
