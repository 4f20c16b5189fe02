// An editable text: pressing it starts an edit, pressing elsewhere ends it.
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
// The limit counts characters, not bytes, so a cut never splits one.
std::string Truncated(const std::string& text, int limit) {
  if (limit <= 0) return text;
  int characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    if (!continuation && characters++ == limit) return text.substr(0, i);
  }
  return text;
}
}  // namespace

void InputField::set_text(const std::string& text) {
  std::string kept = Truncated(text, characterLimit);
  if (Text* shown = textComponent.get()) shown->text = kept;
  if (kept == text_) return;
  text_ = std::move(kept);
  onValueChanged.Raise(text_);
}

void InputField::OnPointerDown(const PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  focused_ = true;
  pressFrame_ = Time::frameCount();
}

void InputField::LateUpdate() {
  if (focused_ && Input::GetMouseButtonDown(0) && pressFrame_ != Time::frameCount()) EndEdit();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Raise(text_);
}

}  // namespace engine
