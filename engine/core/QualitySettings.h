// The project's quality levels, lowest first, and the one the engine currently runs at.
#pragma once

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  // Replaces the project's levels (at least one); a current level beyond them becomes the
  // highest.
  static void set_names(std::vector<std::string> levels);

  static int GetQualityLevel();
  // A level outside the list is taken as the nearest one. The expensive changes (anti-aliasing
  // and the like) have nothing to switch in this engine, so both forms change the same state.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

}  // namespace engine
