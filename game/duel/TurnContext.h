// The running turn of one scene, as that scene's cells, pieces, stones, dice, diggers, cannons
// and scale reach it. Its turn controller takes it when enabled and drops it when disabled, and
// the objects are handed their own scene's context by whatever builds them: objects of another
// scene alive during a switch, or of a duel switched off, never reach a turn that is not theirs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

template <typename Turn>
class TurnContext : public engine::Component {
 public:
  // The turn controller enabled in this scene; none before, while it is disabled, and once it
  // is gone.
  Turn* running() const { return running_.get(); }
  void Take(Turn* turn) { running_ = turn; }
  // Only the controller that took the context drops it.
  void Drop(const Turn* turn) {
    if (running_.get() == turn) running_.reset();
  }

  // The turn running in `context`; none without a context.
  static Turn* RunningIn(const engine::Ref<TurnContext>& context) {
    return context ? context->running() : nullptr;
  }

 private:
  engine::Ref<Turn> running_;
};
