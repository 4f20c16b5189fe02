// A random index drawn with given weights, through cumulative lookups.
#pragma once

#include <vector>

namespace Kelvo {

class WeightedRandom {
 public:
  // The running sums of the weights divided by their total; the last is 1 up to rounding.
  static std::vector<float> CalcLookups(const std::vector<float>& weights);
  // The smallest index whose lookup is not below `needle`, never past the last index; 0 for
  // fewer than two lookups.
  static int binary_search(float needle, const std::vector<float>& lookups);
  // An index drawn with the weights on the engine's global random source; -1 for no weights.
  static int RandomW(const std::vector<float>& weights);
  static int PrecalculatedRandomW(const std::vector<float>& lookups);
};

}  // namespace Kelvo
