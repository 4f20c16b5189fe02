#include "game/cells/HoleController2.h"

std::function<bool()> HoleController2::Use1Shovel;
