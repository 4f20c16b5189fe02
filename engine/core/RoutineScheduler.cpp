/*
 * Drives each routine from wait to wait. Start runs a routine through Advance, which steps the
 * innermost enumerator on its stack until it yields a wait; SetWait then records that wait and
 * puts an entry in the matching queue. The three frame points take due entries back out through
 * ResumeAt, test them with Ready and call Advance again. When a host may have changed, a point
 * walks the whole of routines_ instead. Ended routines are only marked, and leave the list at the
 * end of the frame.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Simulated clocks add up float steps; a wait of 2 s at 1/60 s per frame must end on the
// 120th frame, not the 121st.
constexpr double kTimeEpsilon = 1e-5;

bool HostCanRun(const RoutineState& s) {
  Component* host = s.host.get();
  return host && !host->IsDestroyPending() && host->gameObject()->activeInHierarchy();
}

// The std heap functions keep the greatest element in front, so the reversed comparison puts the
// soonest there.
bool SoonerLast(const auto& a, const auto& b) { return a.at > b.at; }

bool Timed(Yield::Kind kind) {
  return kind == Yield::Kind::Seconds || kind == Yield::Kind::SecondsRealtime;
}
}  // namespace

Coroutine RoutineScheduler::Start(Component* host, std::shared_ptr<IEnumerator> routine) {
  if (!routine) return {};
  if (!host->gameObject()->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" +
               host->gameObject()->name() + "' is inactive!");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->host = host;
  state->order = nextOrder_++;
  state->stack.push_back(std::move(routine));
  // The object is active here, so this is a host marked for destroy: the routine still runs its
  // first step, and the next point ends it.
  if (!HostCanRun(*state)) HostsChanged();
  // Listed before its first step, so that routines started by that step come after it. The list
  // stays sorted by order, which the binary searches need.
  routines_.push_back({state->order, false, state});
  Advance(state);
  return Coroutine(state);
}

void RoutineScheduler::Stop(const Coroutine& c) {
  // Finish only marks the state, so a routine may stop itself while its own coroutine frame is
  // still executing.
  if (c.state()) Finish(*c.state());
}

void RoutineScheduler::Stop(Component* host, const IEnumerator* routine) {
  for (auto& r : routines_) {
    RoutineState& s = *r.state;
    // Compares the routine as started, at the bottom of the stack; a nested one does not match.
    if (s.host.get() == host && !s.stack.empty() && s.stack.front().get() == routine) Finish(s);
  }
}

void RoutineScheduler::StopAll(const Component* host) {
  for (auto& r : routines_)
    if (r.state->host.get() == host) Finish(*r.state);
}

void RoutineScheduler::Clear() {
  routines_.clear();
  for (auto* queue : {&atFixed_, &atEndOfFrame_, &eachUpdate_, &onTime_, &onRealtime_, &batch_})
    queue->clear();
  finished_ = 0;
  staleTimed_ = 0;
}

void RoutineScheduler::ResumeUpdateWaits() { ResumeAt(Point::Update); }
void RoutineScheduler::ResumeFixedWaits() { ResumeAt(Point::Fixed); }
void RoutineScheduler::ResumeEndOfFrameWaits() { ResumeAt(Point::EndOfFrame); }

void RoutineScheduler::ResumeAt(Point point) {
  // Routines started by a resumed routine already ran to their first wait, so this point
  // stops at the routines started before it began.
  const uint64_t until = nextOrder_;
  const Now now{Time::frameCount(), Time::timeAsDouble(), Time::realtimeAsDouble()};
  // Cleared before the walk, so a change made during it is left for the next point. The walk
  // leaves the queues alone; entries of waits it ends go stale and are dropped later.
  if (std::exchange(hostsChanged_, false)) {
    ResumeAll(point, now, 0, until);
  } else {
    TakeBatch(point, now);
    for (size_t i = 0; i < batch_.size(); ++i) {
      Queued& queued = batch_[i];
      std::shared_ptr<RoutineState> s = queued.state.lock();
      // A resumed routine that waits again has a higher waitCount, so an entry numbered 3 is
      // dropped once its routine is at 4.
      if (!s || s->finished || s->waitCount != queued.waitCount) continue;
      if (Ready(*s, point, now))
        Advance(s);
      else
        Queue(std::move(queued), s->wait.kind());
      if (!hostsChanged_) continue;
      // A host changed under this point: from here on it looks at every routine, as it
      // would have had hosts been looked at throughout. The flag stays for the next point,
      // which looks again at those passed already.
      for (size_t rest = i + 1; rest < batch_.size(); ++rest) {
        // Put back first, because the walk below adds no entry for a routine that goes on waiting.
        if (auto r = batch_[rest].state.lock()) Queue(std::move(batch_[rest]), r->wait.kind());
      }
      // If the routine with order 7 caused the change, the walk begins at 8, so none is resumed
      // twice.
      ResumeAll(point, now, s->order + 1, until);
      break;
    }
    batch_.clear();
  }
  if (point == Point::EndOfFrame) SweepFinished();
}

void RoutineScheduler::ResumeAll(Point point, const Now& now, uint64_t from, uint64_t until) {
  // By index: resumed routines may start more.
  auto first = std::lower_bound(routines_.begin(), routines_.end(), from,
                                [](const Started& r, uint64_t order) { return r.order < order; });
  for (size_t i = static_cast<size_t>(first - routines_.begin());
       i < routines_.size() && routines_[i].order < until; ++i) {
    // A copy, since Advance may start routines and reallocate routines_.
    std::shared_ptr<RoutineState> s = routines_[i].state;
    if (s->finished) continue;
    if (!HostCanRun(*s)) {
      // Ended without another step; activating the object again later does not bring the routine
      // back.
      Finish(*s);
      continue;
    }
    if (Ready(*s, point, now)) Advance(s);
  }
}

void RoutineScheduler::TakeBatch(Point point, const Now& now) {
  // Must be empty before the swaps, which hand its contents to the queue.
  batch_.clear();
  auto takeDue = [this](std::vector<Queued>& heap, double clock) {
    // The front is the soonest, so the first entry not yet due ends the search.
    while (!heap.empty() && clock + kTimeEpsilon >= heap.front().at) {
      std::pop_heap(heap.begin(), heap.end(), SoonerLast<Queued, Queued>);
      batch_.push_back(std::move(heap.back()));
      heap.pop_back();
    }
  };
  switch (point) {
    case Point::Fixed:
      batch_.swap(atFixed_);
      break;
    case Point::EndOfFrame:
      batch_.swap(atEndOfFrame_);
      break;
    case Point::Update:
      batch_.swap(eachUpdate_);
      takeDue(onTime_, now.time);
      takeDue(onRealtime_, now.realtime);
      break;
  }
  // The heaps give entries by due time and the other queue in the order they were added; sorting
  // restores start order.
  std::sort(batch_.begin(), batch_.end(),
            [](const Queued& a, const Queued& b) { return a.order < b.order; });
}

bool RoutineScheduler::Ready(const RoutineState& s, Point point, const Now& now) {
  const Yield& w = s.wait;
  switch (w.kind()) {
    case Yield::Kind::EndOfFrame:
      return point == Point::EndOfFrame;
    case Yield::Kind::FixedUpdate:
      return point == Point::Fixed;
    default:
      break;
  }
  // A wait yielded in frame 10 can end in frame 11 at the earliest, even WaitForSeconds(0). The
  // two kinds handled above skip this test.
  if (point != Point::Update || s.yieldFrame >= now.frame) return false;
  switch (w.kind()) {
    case Yield::Kind::NextFrame:
      return true;
    case Yield::Kind::Seconds:
      return now.time + kTimeEpsilon >= s.resumeAt;
    case Yield::Kind::SecondsRealtime:
      return now.realtime + kTimeEpsilon >= s.resumeAt;
    case Yield::Kind::Until:
      return w.predicate()();
    case Yield::Kind::Async:
      return w.async()->isDone();
    case Yield::Kind::Coroutine:
      return !w.coroutine().IsRunning();
    default:
      return false;
  }
}

void RoutineScheduler::Advance(const std::shared_ptr<RoutineState>& routine) {
  RoutineState& s = *routine;
  // A nested routine that ends without ever waiting hands back at the next frame, so that a
  // parent which yields it in a loop cannot spin forever within one frame.
  size_t pushedDepth = 0;
  while (!s.finished && !s.stack.empty()) {
    IEnumerator* top = s.stack.back().get();
    bool more = false;
    try {
      more = top->MoveNext();
    } catch (...) {
      LogCurrentException("Coroutine:");
      // An exception ends the whole stack; parents do not get to catch what a nested routine
      // throws.
      Finish(s);
      return;
    }
    if (s.finished) return;  // stopped from inside its own step
    // With one routine on the stack, pushing a nested one sets pushedDepth to 2. If its first step
    // ends it, the size is still 2 and the parent waits a frame. Had it waited first, a later
    // Advance would start from 0 and the parent would go on at once.
    if (!more) {
      // A nested routine that ends hands control back to its parent at once.
      bool endedAtOnce = pushedDepth == s.stack.size();
      s.stack.pop_back();
      if (endedAtOnce && !s.stack.empty()) {
        SetWait(routine, NextFrame());
        return;
      }
      continue;
    }
    Yield y = top->Current();
    if (y.kind() == Yield::Kind::Nested) {
      // The loop goes round and runs the nested routine's first step in this same call.
      s.stack.push_back(y.nested());
      pushedDepth = s.stack.size();
      continue;
    }
    SetWait(routine, std::move(y));
    return;
  }
  Finish(s);
}

void RoutineScheduler::SetWait(const std::shared_ptr<RoutineState>& routine, Yield y) {
  RoutineState& s = *routine;
  s.yieldFrame = Time::frameCount();
  if (y.kind() == Yield::Kind::Seconds) s.resumeAt = Time::timeAsDouble() + y.seconds();
  if (y.kind() == Yield::Kind::SecondsRealtime) s.resumeAt = Time::realtimeAsDouble() + y.seconds();
  s.wait = std::move(y);
  // Raised before queueing, so that only the new entry matches the state.
  ++s.waitCount;
  Queue({routine, s.order, s.waitCount, s.resumeAt}, s.wait.kind());
}

void RoutineScheduler::Queue(Queued queued, Yield::Kind kind) {
  switch (kind) {
    case Yield::Kind::FixedUpdate:
      atFixed_.push_back(std::move(queued));
      return;
    case Yield::Kind::EndOfFrame:
      atEndOfFrame_.push_back(std::move(queued));
      return;
    case Yield::Kind::Seconds:
    case Yield::Kind::SecondsRealtime: {
      auto& heap = kind == Yield::Kind::Seconds ? onTime_ : onRealtime_;
      heap.push_back(std::move(queued));
      std::push_heap(heap.begin(), heap.end(), SoonerLast<Queued, Queued>);
      return;
    }
    default:
      eachUpdate_.push_back(std::move(queued));
      return;
  }
}

void RoutineScheduler::Finish(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  auto it = std::lower_bound(routines_.begin(), routines_.end(), s.order,
                             [](const Started& r, uint64_t order) { return r.order < order; });
  // The flag is copied to the list entry, which lets the sweep judge it without reading the state.
  if (it != routines_.end() && it->order == s.order) it->finished = true;
  ++finished_;
  // Also counts a routine that ran to its end after a timed wait, whose entry may be gone already,
  // so the number is an estimate.
  if (Timed(s.wait.kind())) ++staleTimed_;
}

void RoutineScheduler::SweepFinished() {
  if (finished_ == 0) return;
  // Keeps the remaining entries in start order.
  std::erase_if(routines_, [](const Started& r) { return r.finished; });
  finished_ = 0;
  // Timed waits of stopped routines would otherwise sit in their heaps until due.
  if (staleTimed_ * 2 <= onTime_.size() + onRealtime_.size()) return;
  // Reached when over half the entries seem stale: 3 of 5 cleans the heaps, 2 of 5 does not.
  // Erasing breaks the heap order, so each is rebuilt.
  for (auto* heap : {&onTime_, &onRealtime_}) {
    std::erase_if(*heap, [](const Queued& q) {
      auto s = q.state.lock();
      return !s || s->finished || s->waitCount != q.waitCount;
    });
    std::make_heap(heap->begin(), heap->end(), SoonerLast<Queued, Queued>);
  }
  staleTimed_ = 0;
}

}  // namespace engine
