// The scene-enumeration form of a loadable's SetNecessaryFor.
#pragma once

#include <vector>

#include "framework/scenes/LoadableObject.h"
#include "framework/scenes/Scenes.h"

namespace Kelvo {

class ScenesUsageExtension {
 public:
  // A done item is returned unchanged; otherwise it is needed for switches into `scenes`.
  static LoadableObject& SetNecessaryFor(LoadableObject& loadable,
                                         const std::vector<Scenes>& scenes);
};

}  // namespace Kelvo
