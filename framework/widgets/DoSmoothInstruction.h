// A linear move of a float or a 3D vector from a start to an end over a duration, advanced once
// a frame as a timed step and reported to a callback at every advance.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/services/Listener.h"
#include "framework/widgets/CallbackList.h"

namespace Kelvo {

// Made with std::make_shared, since the chaining calls hand back the shared instruction, ready to
// start or to yield: `co_yield std::make_shared<DoSmoothInstruction>(0.f, 1.f, 0.2f, f)->From();`
class DoSmoothInstruction : public engine::IEnumerator,
                            public std::enable_shared_from_this<DoSmoothInstruction> {
 public:
  // A duration not above 0 starts at the end: the first advance reports it and completes.
  DoSmoothInstruction(float start, float end, float duration, Listener<float> callback);
  DoSmoothInstruction(engine::Vector3 start, engine::Vector3 end, float duration,
                      Listener<engine::Vector3> callback);

  // The float form keeps its value in x, with y and z 0.
  engine::Vector3 current;
  engine::Vector3 target;
  float multiplier = 0;  // units per second
  bool likeVector = false;
  bool unscaledTime = false;
  CallbackList<> complete;
  Listener<float> changeFloat;
  Listener<engine::Vector3> changeVector;

  std::shared_ptr<DoSmoothInstruction> OnComplete(Listener<> call);
  // Real time, so that the move runs while the game is paused.
  std::shared_ptr<DoSmoothInstruction> SetUnscaleTime(bool unscale);
  // Runs the same way backwards, from the end to the start.
  std::shared_ptr<DoSmoothInstruction> From();

  // One frame's move, then the report; false once the end has been reported and `complete` run.
  bool MoveNext() override;
  engine::Yield Current() const override { return {}; }
  void Reset() override {}
};

}  // namespace Kelvo
