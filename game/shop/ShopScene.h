// The shop "Shop": the hero and the host, each beside its four costumes, the item packs, the
// coin counter, the not-enough-coins window and the way back to the main menu.
#pragma once

#include "engine/core/Scene.h"

void BuildShopScene(engine::Scene&);
