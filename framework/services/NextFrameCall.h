// The next-frame queue: actions posted now run at the next frame step, in posting order. The
// only framework entry that other threads may use.
#pragma once

#include "framework/services/AgentObject.h"
#include "framework/services/Listener.h"

namespace Kelvo {

class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  using Action = Listener<>;

  static const char* TypeName() { return "Kelvo.NextFrameCall"; }

  // Ensures the agent and appends `action`. From another thread only once the agent exists:
  // engine objects are made on the frame loop alone.
  static void Add(Action action);
  // Add, unless an equal action is already waiting for the next step.
  static void AddOneTimeCall(Action action);
  // One preference save at the next step, however often it is asked for before it.
  static void SavePrefs();
  // Whether an equal action waits for the next step.
  static bool Contains(const Action& action);
  // Whether the editor took the action over; there is no editor at run time.
  static bool HandleEditor(const Action& action);

  // The frame step: swaps the queues and drains the one posted to so far. Posts made while it
  // drains, also by its own actions, wait for the next step. The drain holds the lock, so posts
  // from other threads wait for it: an action must never wait for another thread's post.
  void Update() override;

 protected:
  void AgentAwake() override;
  void AgentDestroy() override;
};

}  // namespace Kelvo
