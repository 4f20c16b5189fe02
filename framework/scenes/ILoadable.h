// A resource that must be ready before a scene is shown: the scene loader's preload items.
#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace Kelvo {

class ILoadable {
 public:
  virtual ~ILoadable() = default;
  // Loadables are told apart by it.
  virtual std::string identifier() = 0;
  virtual bool isDone() = 0;
  // Of the item's own work, 0 to 1.
  virtual float progress() = 0;
  // Downloaded and total size, or empty.
  virtual std::string GetProgressBytesString() = 0;
  // The item's timed step.
  virtual engine::Routine GetEnumerator() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Kelvo
