// A drawn sprite in a colour, whole, sliced or filled.
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::set_fillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace engine
