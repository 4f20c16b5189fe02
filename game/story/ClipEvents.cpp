/*
 * Remembers the last state seen, so moments are scheduled once per change, not every frame.
 */
#include "game/story/ClipEvents.h"

void ClipEvents::LateUpdate() {
  if (!animator || !receiver) return;
  const std::string state = animator->CurrentState(0);
  if (state == state_) return;
  state_ = state;
  for (const Moment& m : moments)
    if (m.state == state) receiver->Invoke(m.method, m.time);
}
