// A button that shows itself on Android only while a newer store version is known, and opens the
// store page.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/services/Listener.h"

namespace Kelvo {

class UpdateAppButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick(const engine::PointerEventData& eventData) override;

 private:
  void OnVersionChecked(const std::string& newVersion);

  Listener<const std::string&> onChecked_;
};

}  // namespace Kelvo
