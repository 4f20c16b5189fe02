// A piece of work spread over several frames (a scene load, a download) that a routine can
// wait on and a caller can watch.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // A scene load holds at 0.9 until activation is allowed.
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;

  // For the engine side that carries the work out.
  void SetProgress(float p) { progress_ = p; }
  void Finish() {
    progress_ = 1.0f;
    done_ = true;
    completed.Raise(*this);
  }

 private:
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace engine
