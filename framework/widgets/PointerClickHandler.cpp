// The click target with a listener list.
#include "framework/widgets/PointerClickHandler.h"

#include <utility>

namespace Kelvo {

PointerClickHandler* PointerClickHandler::OnClick(ClickCall call) {
  click += std::move(call);
  return this;
}

void PointerClickHandler::Click(const engine::PointerEventData& eventData) {
  if (click) click.Invoke(eventData);
}

}  // namespace Kelvo
