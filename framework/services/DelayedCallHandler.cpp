// Delayed and repeating calls on the hosts of timed steps.
#include "framework/services/DelayedCallHandler.h"

#include <memory>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/NextFrameCall.h"

namespace Kelvo {

engine::Coroutine DelayedCallHandler::DelayedCall(Listener<> callback, float t,
                                                  bool undestroyable) {
  // The flag is inverted because Start asks whether to bind to the scene, the opposite of
  // undestroyable.
  return CoroutineHandler::Start(engine::WaitForSecondsRealtime(t), std::move(callback),
                                 !undestroyable);
}

engine::Coroutine DelayedCallHandler::Invoke(const void*, Listener<> callback, float time,
                                             bool realtime, bool undestroyable) {
  // Checked here because Wait skips a none callback silently, and the mistake would go unnoticed.
  if (!callback) throw engine::ArgumentNullException("callback");
  // With a last frame of 0.02 s, a delay of 0.01 goes to the queue, while 0.02 itself still starts
  // a coroutine.
  if (time < engine::Time::deltaTime()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return CoroutineHandler::Start(
      std::make_shared<CoroutineHandler::Wait>(time, std::move(callback), false, realtime),
      !undestroyable);
}

engine::Coroutine DelayedCallHandler::InvokeRepeating(const void*, Listener<> callback,
                                                      float repeat_rate, bool realtime,
                                                      bool undestroyable) {
  if (!callback) throw engine::ArgumentNullException("callback");
  // Short periods get no shortcut here: a queued action runs once, while Wait keeps repeating and
  // gives the caller a handle that stops the series.
  return CoroutineHandler::Start(
      std::make_shared<CoroutineHandler::Wait>(repeat_rate, std::move(callback), true, realtime),
      !undestroyable);
}

}  // namespace Kelvo
