// Immediate-mode labelled rectangles for debug overlays: drawn from OnGUI each frame at pixel
// rectangles (origin top-left), in the global drawing colour.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GUIElement {
  enum class Kind { Box, Label, Button } kind;
  Rect rect;
  std::string text;
  Color color;
};

class GUI {
 public:
  // The colour of what is drawn next.
  static Color color;
  static void Box(Rect rect, const std::string& text);
  static void Label(Rect rect, const std::string& text);
  // True in the frame a pointer is released inside the rectangle.
  static bool Button(Rect rect, const std::string& text);
  // What the OnGUI calls of the last frame drew, in drawing order.
  static const std::vector<GUIElement>& drawn();

  // The frame loop's side: begins a new list before the frame's OnGUI calls.
  static void BeginFrame();
};

}  // namespace engine
