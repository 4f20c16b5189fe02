// Calls back after a delay in game or real time, once or repeating, on the hosts of timed steps.
// Scene-bound calls die silently with their scene; persistent ones outlive it.
#pragma once

#include "engine/core/Routine.h"
#include "framework/services/Listener.h"

namespace Kelvo {

class DelayedCallHandler {
 public:
  // After `t` seconds of real time; persistent unless `undestroyable` is false. A none callback
  // calls nothing.
  static engine::Coroutine DelayedCall(Listener<> callback, float t, bool undestroyable = true);
  // After `time` seconds; scene-bound unless `undestroyable`. A delay shorter than the last
  // frame's scaled time runs at the next frame step and gives an empty handle (it cannot be
  // stopped). `any` is the caller and is not used. Raises ArgumentNullException("callback")
  // for a none callback.
  static engine::Coroutine Invoke(const void* any, Listener<> callback, float time,
                                  bool realtime = false, bool undestroyable = false);
  // Every `repeat_rate` seconds, the first call after one period; scene-bound unless
  // `undestroyable`. Raises ArgumentNullException("callback") for a none callback.
  static engine::Coroutine InvokeRepeating(const void* any, Listener<> callback, float repeat_rate,
                                           bool realtime = false, bool undestroyable = false);
};

}  // namespace Kelvo
