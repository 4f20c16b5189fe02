// The input module that feeds the pointer to the event system.
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {
template <typename Handler>
bool HasHandler(GameObject* go) {
  for (Handler* h : go->GetComponents<Handler>())
    if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) return true;
  return false;
}

// The first object from `go` up its parents with an enabled component that handles the event.
template <typename Handler>
GameObject* HandlerUpwards(GameObject* go) {
  for (; go; go = go->ParentObject())
    if (HasHandler<Handler>(go)) return go;
  return nullptr;
}

// Every enabled handler on the object; one that throws is logged and the others still run.
template <typename Handler, typename Call>
void Send(GameObject* go, Call call) {
  if (!go) return;
  for (Handler* h : go->GetComponents<Handler>())
    if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) Guarded([&] { call(*h); });
}

GameObject* TopHit(const EventSystem& events, Vector2 position) {
  auto hits = events.RaycastAll(position);
  return hits.empty() ? nullptr : hits.front().gameObject;
}
}  // namespace

void StandaloneInputModule::Process() {
  if (Input::GetMouseButtonDown(0)) Press(Input::mousePosition());
  if (Input::GetMouseButtonUp(0)) Release(Input::mousePosition());
}

void StandaloneInputModule::Press(Vector2 position) {
  auto* events = GetComponent<EventSystem>();
  GameObject* hit = events ? TopHit(*events, position) : nullptr;
  pointer_ = {position, position, nullptr};
  clickCandidate_ = HandlerUpwards<IPointerClickHandler>(hit);
  GameObject* pressed = HandlerUpwards<IPointerDownHandler>(hit);
  // Without a down handler, the click handler takes the press.
  pointer_.pointerPress = pressed ? pressed : clickCandidate_.get();
  Send<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
}

void StandaloneInputModule::Release(Vector2 position) {
  pointer_.position = position;
  Send<IPointerUpHandler>(pointer_.pointerPress.get(),
                          [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  auto* events = GetComponent<EventSystem>();
  GameObject* released =
      HandlerUpwards<IPointerClickHandler>(events ? TopHit(*events, position) : nullptr);
  if (clickCandidate_ && clickCandidate_ == released)
    Send<IPointerClickHandler>(released,
                               [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  pointer_.pointerPress.reset();
  clickCandidate_.reset();
}

}  // namespace engine
