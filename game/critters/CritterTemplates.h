// The field critters' templates, which the duel boards place from a level file's critter list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/levels/LevelEnums.h"

namespace engine {
class Transform;
}
class FieldCritter;

namespace CritterTemplates {

inline const std::string kCrab = "Critters/Crab";
inline const std::string kTortoise = "Critters/Tortoise";

// Indexed by the level file's critter values: Crab1x1 0, Tortoise2x2 1.
inline const std::vector<std::string> kByType{kCrab, kTortoise};

// Registers both templates; a scene that places critters calls it as it is built.
void Register();

// A critter of the level file's kind from `templates`, made a child of the board where its
// template puts it and drawn at the board's pitch. Null, with an error line naming `board` and
// the level, when there is no template for that kind.
FieldCritter* Place(const std::vector<std::string>& templates, InterfereType type,
                    engine::Transform* board, float pitch, std::string_view boardName, int level);

}  // namespace CritterTemplates
