// The quality levels, kept for the process and reset for every new Player.
#include "engine/core/QualitySettings.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
const std::vector<std::string> kDefaultNames{"Low", "Medium", "High"};
constexpr int kDefaultLevel = 1;

std::vector<std::string> names_ = kDefaultNames;
int level_ = kDefaultLevel;

// Built after names_ and level_, since statics of one file initialise in order; RunContext runs it
// as a run starts and again as it ends.
ProcessState::Entry reset([] {
  names_ = kDefaultNames;
  level_ = kDefaultLevel;
});

int Highest() { return static_cast<int>(names_.size()) - 1; }
}  // namespace

const std::vector<std::string>& QualitySettings::names() { return names_; }

void QualitySettings::set_names(std::vector<std::string> levels) {
  assert(!levels.empty() && "a project has at least one quality level");
  names_ = std::move(levels);
  // With level 2 and two new names, Highest() is 1, so the level drops to 1; a level still in
  // range keeps its index.
  level_ = std::min(level_, Highest());
}

int QualitySettings::GetQualityLevel() { return level_; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  // std::clamp needs its low bound not above its high one, which a non-empty list ensures. With
  // three levels, -1 gives 0 and 7 gives 2.
  level_ = std::clamp(index, 0, Highest());
}

}  // namespace engine
