/*
 * Draws from the generator that the current run owns, so a run must exist.
 */
#include "engine/core/Random.h"

#include "engine/core/RunContext.h"

namespace engine {

std::mt19937& Random::generator() { return RunContext::Current().random(); }

void Random::InitState(uint32_t seed) { generator().seed(seed); }

int Random::Range(int min, int max) {
  // Also keeps max - 1 from overflowing. Range(0, 3) draws 0, 1 or 2.
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(generator());
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
