// Runs the routines of every host component: each waits on one Yield at a time and is
// resumed at its point of the frame (after Update, after a fixed step, at end of frame).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

struct RoutineState {
  Ref<Component> host;
  // The routine started, then the nested routines it is waiting on, innermost last.
  std::vector<std::shared_ptr<IEnumerator>> stack;
  Yield wait;
  double resumeAt = 0;  // for timed waits, on the wait's clock
  long yieldFrame = 0;  // a wait never ends in the frame it was yielded
  bool finished = false;
};

class RoutineScheduler {
 public:
  // Runs the routine at once up to its first wait, then keeps it. The handle reads as not
  // running when the routine ended at once; it is empty when the host cannot run routines.
  Coroutine Start(Component* host, std::shared_ptr<IEnumerator> routine);
  void Stop(const Coroutine& c);
  void Stop(Component* host, const IEnumerator* routine);
  void StopAll(const Component* host);

  // Frame points. Routines started while a point runs wait for their own wait to end.
  void ResumeUpdateWaits();
  void ResumeFixedWaits();
  void ResumeEndOfFrameWaits();

  void Clear() { routines_.clear(); }

 private:
  enum class Point { Update, Fixed, EndOfFrame };
  void ResumeAt(Point point);
  bool Ready(const RoutineState& s, Point point) const;
  void Advance(RoutineState& s);
  void SetWait(RoutineState& s, Yield y);

  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
