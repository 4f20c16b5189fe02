// A scene object that is itself an ordered view, shown and hidden by (de)activation.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "framework/views/IOrderedView.h"

namespace Kelvo {

class OrderedGameObject : public engine::Component, public IOrderedView {
 public:
  int32_t order = 0;
  // Set while the registry's own show or hide runs, so that it does not register or
  // unregister the object.
  bool ignoreNext = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnVisibilityChanged(bool visible) override;
};

}  // namespace Kelvo
