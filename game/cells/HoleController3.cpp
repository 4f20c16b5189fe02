#include "game/cells/HoleController3.h"

std::function<bool()> HoleController3::Use1Shovel;
