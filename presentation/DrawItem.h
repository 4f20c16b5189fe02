// One thing drawn in a frame: what it came from, where on the screen, in what colour, and its
// picture or text.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class GameObject;
}

namespace presentation {

struct Picture;

struct DrawItem {
  enum class Kind {
    Picture,      // `picture` stretched over `rect`
    Placeholder,  // a sprite without a picture: `rect` in `color`, labelled with `text`
    Quad,         // `rect` filled with `color`
    Text,         // `text` laid out in `rect`
  };

  Kind kind = Kind::Quad;
  // The object it came from; like `text`, valid until the scenes next change.
  const engine::GameObject* object = nullptr;
  // Screen pixels from the bottom-left corner, as pointer positions count.
  engine::Rect rect;
  // Degrees, counter-clockwise about the rectangle's centre.
  float angle = 0;
  bool flipX = false;
  bool flipY = false;
  engine::Color color;
  // Everything outside `clip` (screen pixels, like `rect`) is left undrawn.
  bool clipped = false;
  engine::Rect clip;

  const Picture* picture = nullptr;
  // A filled image shows only `fillAmount` of itself, the way `fillMethod` fills it.
  bool filled = false;
  engine::Image::FillMethod fillMethod = engine::Image::FillMethod::Horizontal;
  float fillAmount = 1;

  std::string_view text;
  float fontSize = 0;  // pixels
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
  bool bestFit = false;
};

}  // namespace presentation
