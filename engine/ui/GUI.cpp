/*
 * Calls append elements to one shared list, each keeping the colour set at that moment, until
 * BeginFrame empties it.
 */
#include "engine/ui/GUI.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

Color GUI::color = Color::white();

namespace {
std::vector<GUIElement> elements;
// BeginFrame leaves the colour alone, so it carries over between frames until this puts it back to
// white.
ProcessState::Entry reset([] {
  elements.clear();
  GUI::color = Color::white();
});
}  // namespace

void GUI::BeginFrame() { elements.clear(); }

void GUI::Box(Rect rect, const std::string& text) {
  elements.push_back({GUIElement::Kind::Box, rect, text, color});
}

void GUI::Label(Rect rect, const std::string& text) {
  elements.push_back({GUIElement::Kind::Label, rect, text, color});
}

bool GUI::Button(Rect rect, const std::string& text) {
  elements.push_back({GUIElement::Kind::Button, rect, text, color});
  if (!Input::GetMouseButtonUp(0)) return false;
  // Pointer positions count from the bottom-left corner, GUI rectangles from the top-left.
  Vector2 p = Input::mousePosition();
  // On a screen 600 high, a release at y 590 is tested as y 10.
  return rect.Contains({p.x, static_cast<float>(Screen::height()) - p.y});
}

// The live list, not a copy: the next BeginFrame empties it.
const std::vector<GUIElement>& GUI::drawn() { return elements; }

}  // namespace engine
