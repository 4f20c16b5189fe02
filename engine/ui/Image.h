// A drawn sprite (a named reference; nothing is loaded) in a colour, whole, sliced or filled.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;

  // The filled share with type Filled, kept within 0 to 1.
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
