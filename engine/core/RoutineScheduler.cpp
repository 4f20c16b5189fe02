#include "engine/core/RoutineScheduler.h"

#include <algorithm>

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
  state->stack.push_back(std::move(routine));
  routines_.push_back(state);
  Advance(*state);
  return Coroutine(state);
}

void RoutineScheduler::Stop(const Coroutine& c) {
  if (c.state()) c.state()->finished = true;
}

void RoutineScheduler::Stop(Component* host, const IEnumerator* routine) {
  for (auto& s : routines_)
    if (s->host.get() == host && !s->stack.empty() && s->stack.front().get() == routine)
      s->finished = true;
}

void RoutineScheduler::StopAll(const Component* host) {
  for (auto& s : routines_)
    if (s->host.get() == host) s->finished = true;
}

void RoutineScheduler::ResumeUpdateWaits() { ResumeAt(Point::Update); }
void RoutineScheduler::ResumeFixedWaits() { ResumeAt(Point::Fixed); }
void RoutineScheduler::ResumeEndOfFrameWaits() { ResumeAt(Point::EndOfFrame); }

void RoutineScheduler::ResumeAt(Point point) {
  // Routines started by a resumed routine are appended; they already ran to their first
  // wait, so this pass stops at the count it began with. Index access survives appends.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& s = *routines_[i];
    if (s.finished) continue;
    if (!HostCanRun(s)) {
      s.finished = true;
      continue;
    }
    if (Ready(s, point)) Advance(s);
  }
  if (point == Point::EndOfFrame)
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

bool RoutineScheduler::Ready(const RoutineState& s, Point point) const {
  const Yield& w = s.wait;
  switch (w.kind()) {
    case Yield::Kind::EndOfFrame:
      return point == Point::EndOfFrame;
    case Yield::Kind::FixedUpdate:
      return point == Point::Fixed;
    default:
      break;
  }
  if (point != Point::Update || s.yieldFrame >= Time::frameCount()) return false;
  switch (w.kind()) {
    case Yield::Kind::NextFrame:
      return true;
    case Yield::Kind::Seconds:
      return Time::timeAsDouble() + kTimeEpsilon >= s.resumeAt;
    case Yield::Kind::SecondsRealtime:
      return Time::realtimeAsDouble() + kTimeEpsilon >= s.resumeAt;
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

void RoutineScheduler::Advance(RoutineState& s) {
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
      s.finished = true;
      return;
    }
    if (s.finished) return;  // stopped from inside its own step
    if (!more) {
      // A nested routine that ends hands control back to its parent at once.
      bool endedAtOnce = pushedDepth == s.stack.size();
      s.stack.pop_back();
      if (endedAtOnce && !s.stack.empty()) {
        SetWait(s, NextFrame());
        return;
      }
      continue;
    }
    Yield y = top->Current();
    if (y.kind() == Yield::Kind::Nested) {
      s.stack.push_back(y.nested());
      pushedDepth = s.stack.size();
      continue;
    }
    SetWait(s, std::move(y));
    return;
  }
  s.finished = true;
}

void RoutineScheduler::SetWait(RoutineState& s, Yield y) {
  s.yieldFrame = Time::frameCount();
  if (y.kind() == Yield::Kind::Seconds) s.resumeAt = Time::timeAsDouble() + y.seconds();
  if (y.kind() == Yield::Kind::SecondsRealtime) s.resumeAt = Time::realtimeAsDouble() + y.seconds();
  s.wait = std::move(y);
}

}  // namespace engine
