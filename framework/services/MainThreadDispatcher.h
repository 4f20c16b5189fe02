// The next-frame queue under the name that code handing work to the frame loop expects.
#pragma once

#include <utility>

#include "framework/services/NextFrameCall.h"

class MainThreadDispatcher : public Kelvo::NextFrameCall {
 public:
  static void Enqueue(Action action) { Add(std::move(action)); }
};
