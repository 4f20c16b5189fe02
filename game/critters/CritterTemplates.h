// The field critters' templates, which the duel boards place from a level file's critter list.
#pragma once

#include <string>
#include <vector>

namespace CritterTemplates {

inline const std::string kCrab = "Critters/Crab";
inline const std::string kTortoise = "Critters/Tortoise";

// Indexed by the level file's critter values: Crab1x1 0, Tortoise2x2 1.
inline const std::vector<std::string> kByType{kCrab, kTortoise};

// Registers both templates; a scene that places critters calls it as it is built.
void Register();

}  // namespace CritterTemplates
