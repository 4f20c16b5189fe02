// A drawn text in a font, size, colour and alignment; best fit shrinks it into its rectangle.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { color = Color::FromBytes(50, 50, 50); }

  std::string text;
  Ref<Font> font;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool resizeTextForBestFit = false;
  bool supportRichText = true;
};

}  // namespace engine
