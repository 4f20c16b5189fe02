// An editable text: pressing it starts an edit, pressing elsewhere ends it. Text is set by
// code; the field shows it in its text component.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable {
 public:
  Ref<Text> textComponent;
  // Raised with the new text whenever it changes.
  Event<std::string> onValueChanged;
  // Raised with the text when an edit ends.
  Event<std::string> onEndEdit;
  // The most characters the text keeps; 0 for no limit.
  int characterLimit = 0;

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);
  bool isFocused() const { return focused_; }

  void OnPointerDown(const PointerEventData& eventData) override;
  // A press this frame that did not reach the field ends its edit.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void EndEdit();

  std::string text_;
  bool focused_ = false;
  long pressFrame_ = -1;
};

}  // namespace engine
