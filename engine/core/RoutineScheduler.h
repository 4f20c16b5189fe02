// Runs the routines of every host component: each waits on one Yield at a time and is
// resumed at its point of the frame (after Update, after a fixed step, at end of frame).
// A waiting routine sits in the queue of the point that can end its wait, so a point looks
// only at the routines it may resume.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

struct RoutineState {
  bool finished = false;
  long yieldFrame = 0;  // a wait never ends in the frame it was yielded
  double resumeAt = 0;  // for timed waits, on the wait's clock
  Yield wait;
  Ref<Component> host;
  // The routine started, then the nested routines it is waiting on, innermost last.
  std::vector<std::shared_ptr<IEnumerator>> stack;
  uint64_t order = 0;      // start order, in which every point resumes routines
  uint32_t waitCount = 0;  // waits begun so far: tells a queued wait that is over
};

class RoutineScheduler {
 public:
  // Runs the routine at once up to its first wait, then keeps it. The handle reads as not
  // running when the routine ended at once; it is empty when the host cannot run routines.
  Coroutine Start(Component* host, std::shared_ptr<IEnumerator> routine);
  void Stop(const Coroutine& c);
  void Stop(Component* host, const IEnumerator* routine);
  void StopAll(const Component* host);
  // Routines started since the player began: tells a frame in which one started.
  uint64_t startedCount() const { return nextOrder_; }

  // Frame points. Routines started while a point runs wait for their own wait to end.
  void ResumeUpdateWaits();
  void ResumeFixedWaits();
  void ResumeEndOfFrameWaits();

  void Clear();

  // Some host may have lost the right to run routines (its object deactivated, itself marked
  // for destroy or deleted): the next point looks at every routine's host, as it would if
  // hosts were looked at each time.
  void HostsChanged() { hostsChanged_ = true; }

 private:
  enum class Point { Update, Fixed, EndOfFrame };
  // The clocks, which stay put while a point runs.
  struct Now {
    long frame;
    double time;
    double realtime;
  };
  struct Started {
    uint64_t order;
    bool finished;
    std::shared_ptr<RoutineState> state;
  };
  // A wait in a queue; it holds its routine weakly, so a stopped routine goes at the end of
  // the frame as before, whatever it was waiting for.
  struct Queued {
    std::weak_ptr<RoutineState> state;
    uint64_t order;
    uint32_t waitCount;
    double at;  // timed waits: when due
  };

  void ResumeAt(Point point);
  // Every routine started in [from, until), in order, hosts looked at.
  void ResumeAll(Point point, const Now& now, uint64_t from, uint64_t until);
  // The queued waits that this point may end, in start order.
  void TakeBatch(Point point, const Now& now);
  static bool Ready(const RoutineState& s, Point point, const Now& now);
  void Advance(const std::shared_ptr<RoutineState>& s);
  void SetWait(const std::shared_ptr<RoutineState>& s, Yield y);
  void Queue(Queued queued, Yield::Kind kind);
  void Finish(RoutineState& s);
  void SweepFinished();

  std::vector<Started> routines_;  // in start order
  uint64_t nextOrder_ = 0;
  size_t finished_ = 0;    // finished routines not yet swept
  size_t staleTimed_ = 0;  // about how many timed queue entries belong to ended waits
  std::vector<Queued> atFixed_;
  std::vector<Queued> atEndOfFrame_;
  std::vector<Queued> eachUpdate_;  // next frame, conditions, operations, other routines
  std::vector<Queued> onTime_;      // heaps, soonest first
  std::vector<Queued> onRealtime_;
  std::vector<Queued> batch_;
  bool hostsChanged_ = false;
};

}  // namespace engine
