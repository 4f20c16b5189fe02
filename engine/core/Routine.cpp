/*
 * Steps coroutine routines and turns awkward yields into kinds the scheduler knows.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

bool Coroutine::IsRunning() const { return state_ && !state_->finished; }

// Stored as an Until with the condition negated.
Yield::Yield(WaitWhile w) : kind_(Kind::Until) {
  auto pred = std::move(w.predicate);
  predicate_ = [pred] { return !pred(); };
}

Yield::Yield(Routine&& routine)
    : kind_(Kind::Nested), nested_(std::make_shared<Routine>(std::move(routine))) {}

Yield::Yield(std::shared_ptr<AsyncOperation> op)
    : kind_(op ? Kind::Async : Kind::NextFrame), async_(std::move(op)) {}

bool Routine::MoveNext() {
  if (!handle_ || handle_.done()) return false;
  handle_.resume();
  // Taking the error out throws it once; the coroutine is then done, so a later call returns
  // false.
  if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
  return !handle_.done();
}

}  // namespace engine
