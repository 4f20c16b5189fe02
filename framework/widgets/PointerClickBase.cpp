// The interactable test in front of every click target.
#include "framework/widgets/PointerClickBase.h"

namespace Kelvo {

void PointerClickBase::Awake() { selectable = GetComponent<engine::Selectable>(); }

void PointerClickBase::OnPointerClick(const engine::PointerEventData& eventData) {
  if (!selectable || selectable->IsInteractable()) Click(eventData);
}

}  // namespace Kelvo
