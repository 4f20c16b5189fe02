// Tells the sea story scenes when a figure comes into a camera's view, so a stage can wait for
// the camera to reach it.
#pragma once

#include "engine/core/Component.h"
#include "framework/services/Listener.h"
#include "framework/widgets/CallbackList.h"

class OnBecameVisibleScript : public engine::Component {
 public:
  using OnBecameVisibleDelegate = Kelvo::Listener<float>;
  // Process-wide: a listener removes itself when it is disabled.
  static Kelvo::CallbackList<float> OnVisible;

  // The engine's notice for the object's renderer, after the frame's moves.
  void OnBecameVisible() override;
};
