// The canvas-group fade: a resumable routine that moves a group's alpha linearly to a target in
// real time, showing or hiding the group's object at the ends, then calls back.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/services/Listener.h"

namespace Kelvo {

class CanvasGroupFade : public engine::IEnumerator {
 public:
  // With `toggle_object` the group's object is activated for a target above 0.99 and
  // deactivated at the end for one below 0.01. A duration not above 0 sets the alpha at once.
  CanvasGroupFade(engine::CanvasGroup* group, float target, float duration, Listener<> callback,
                  bool toggle_object = true);

  // The first call makes the first move at once; each later call is one frame later.
  bool MoveNext() override;
  engine::Yield Current() const override { return {}; }
  // Throws: a begun fade cannot be restarted.
  void Reset() override;

 private:
  enum class Stage { NotStarted, Moving, Done };

  // One step towards the target, or the end once it is reached.
  bool Move();
  bool Finish();

  engine::Ref<engine::CanvasGroup> group;
  float target;
  float duration;
  Listener<> callback;
  bool toggle_object;
  float speed = 0;
  Stage stage = Stage::NotStarted;
};

}  // namespace Kelvo
