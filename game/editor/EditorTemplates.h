// The templates the level editor's catalogue names: the editable cell, and one piece or stone of
// each kind with its footprint mask and its picture as its first child.
#pragma once

#include <string>

#include "game/levels/LevelEnums.h"

namespace EditorTemplates {

constexpr const char* kHole = "Editor/Hole";
// The sand of a present cell and the outline of a switched-off one.
constexpr const char* kSandPicture = "cell_sand";
constexpr const char* kOffPicture = "editor_cell_off";

std::string PiecePath(TypeTreasure type);
std::string StonePath(TypeStone type);
// Registers every template above; the masks come from the footprint resource.
void Register();

}  // namespace EditorTemplates
