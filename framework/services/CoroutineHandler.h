// The host of timed steps: a persistent one on the service container whose routines outlive
// scene changes, and a scene-bound one ("CoroutineOnScene") whose routines die with its scene.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/services/AgentObject.h"
#include "framework/services/Listener.h"

namespace Kelvo {

class CoroutineHandler : public AgentObject<CoroutineHandler> {
 public:
  class ForThisScene;
  class Wait;
  class WaitRealtime;

  static const char* TypeName() { return "Kelvo.CoroutineHandler"; }

  // Starts `routine` on the scene-bound host (made in the active scene when missing) with
  // `bindOnScene`, else on the persistent host.
  static engine::Coroutine Start(std::shared_ptr<engine::IEnumerator> routine,
                                 bool bindOnScene = false);
  static engine::Coroutine Start(engine::Routine routine, bool bindOnScene = false);
  // Waits for `instruction` and calls back (again after each wait when `repeating`); scene-bound
  // unless asked otherwise.
  static engine::Coroutine Start(engine::Yield instruction, Listener<> callback,
                                 bool bindOnScene = true, bool repeating = false);
  // Starts on the persistent host, like Start(routine).
  static engine::Coroutine StartOnScene(std::shared_ptr<engine::IEnumerator> routine);

  // Stops the routine on whichever host runs it; none does nothing.
  static void Stop(const engine::Coroutine& handle);
  static void Stop(const std::shared_ptr<engine::IEnumerator>& routine);
  static void StopAllOnScene();

  // A Wait of these values, not started.
  static std::shared_ptr<Wait> InstructionCallback(engine::Yield instruction, Listener<> callback,
                                                   bool repeating = false);
};

// The scene-bound host's component; a new one is made after its scene is gone.
class CoroutineHandler::ForThisScene : public engine::Component {
 public:
  void OnDestroy() override;
};

// Waits for its instruction, then calls back; a repeating one resets the instruction and waits
// again. The instruction is a scaled-time wait, a WaitRealtime, another routine, or none (one
// frame).
class CoroutineHandler::Wait : public engine::IEnumerator {
 public:
  Wait(engine::Yield instruction, Listener<> callback, bool repeating = false);
  // `delay` seconds of real time with `realtime`, else of game time.
  Wait(float delay, Listener<> callback, bool repeating = false, bool realtime = false);

  bool MoveNext() override;
  engine::Yield Current() const override { return instruction; }
  void Reset() override;

 private:
  void ResetInstruction();

  engine::Yield instruction;
  Listener<> callback;
  bool repeating;
  bool callAction = false;
};

// Waits `delay` seconds of real time, unaffected by the time scale; Reset starts the wait afresh.
class CoroutineHandler::WaitRealtime : public engine::IEnumerator {
 public:
  explicit WaitRealtime(float time);

  bool MoveNext() override;
  engine::Yield Current() const override { return {}; }
  void Reset() override;

 private:
  // Real time since start-up at which the wait ends; a double, since a float clock drifts by
  // whole frames after some hours of play.
  double waitTime;
  float delay;
};

}  // namespace Kelvo
