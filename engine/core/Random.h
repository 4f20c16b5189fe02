// One seedable generator for every random choice, so that a seeded run repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // [min, max) for ints (min when the range is empty); [min, max] for floats.
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float value();  // [0, 1]
  static std::mt19937& generator();
};

}  // namespace engine
