#include "game/duel/Bar.h"

#include "engine/storage/Resources.h"

using namespace engine;

void Bar::Set(int progres) {
  if (_Bar->childCount() > progres) RemoveChild(_Bar->childCount() - progres);
  if (_Bar->childCount() < progres) AddChild(progres - _Bar->childCount());
  Arrange();
}

void Bar::Arrange() {
  for (int i = 0; i < _Bar->childCount(); ++i)
    _Bar->GetChild(i)->localPosition = {kFirstSlot + kSlot * static_cast<float>(i), 0, 0};
}

void Bar::RemoveChild(int count) {
  for (int i = 0; i < count && _Bar->childCount() > 0; ++i) {
    // Taken out of the row at once, so the next picture is the next first child and the bar
    // counts right within this frame; the engine deletes it at the frame's end.
    Transform* picture = _Bar->GetChild(0);
    picture->SetParent(nullptr);
    Object::Destroy(picture->gameObject());
  }
}

void Bar::AddChild(int count) {
  for (int i = 0; i < count; ++i) Resources::Instantiate(BarUnit, _Bar.get());
}
