// The rectangle helpers.
#include "framework/widgets/RectTransformUtils.h"

namespace Kelvo {

void RectTransformUtils::CenterPivot(engine::RectTransform* rt) {
  // Read before the pivot is overwritten, because the shift depends on it.
  const engine::Vector2 old = rt->pivot;
  rt->pivot = {0.5f, 0.5f};
  // For example, a pivot at (0, 0) on a 100 by 40 rectangle scaled by 2 moves the position by
  // (100, 40).
  rt->anchoredPosition =
      rt->anchoredPosition +
      MultiplyV2({{0.5f - old.x, 0.5f - old.y}, rt->sizeDelta, rt->localScale.xy()});
}

engine::Vector2 RectTransformUtils::MultiplyV2(const std::vector<engine::Vector2>& items) {
  engine::Vector2 product{1, 1};
  for (const engine::Vector2& v : items) product = {product.x * v.x, product.y * v.y};
  return product;
}

}  // namespace Kelvo
