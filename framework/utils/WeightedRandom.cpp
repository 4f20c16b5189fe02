// Weighted random index.
#include "framework/utils/WeightedRandom.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "engine/core/Random.h"

namespace Kelvo {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
  std::vector<float> lookups(weights.size());
  // Weights 1 and 3 give 0.25 and 1, so each index owns a stretch as wide as its share.
  for (size_t i = 0; i < weights.size(); ++i)
    lookups[i] = weights[i] / sum + (i == 0 ? 0.0f : lookups[i - 1]);
  return lookups;
}

int WeightedRandom::binary_search(float needle, const std::vector<float>& lookups) {
  if (lookups.size() < 2) return 0;
  // With lookups 0.25 and 1, a needle of 0.25 gives 0 and 0.6 gives 1. Rounding can leave the last
  // lookup below the needle; the clamp then keeps the index in range.
  const auto found = std::lower_bound(lookups.begin(), lookups.end(), needle);
  return static_cast<int>(
      std::min<std::ptrdiff_t>(found - lookups.begin(), std::ssize(lookups) - 1));
}

int WeightedRandom::RandomW(const std::vector<float>& weights) {
  return PrecalculatedRandomW(CalcLookups(weights));
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
  // Checked here because binary_search answers 0 for an empty list.
  if (lookups.empty()) return -1;
  return binary_search(engine::Random::value(), lookups);
}

}  // namespace Kelvo
