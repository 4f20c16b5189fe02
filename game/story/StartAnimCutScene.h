// The intro film's scene "StartAnimCut": the sea, the pirates' ship and the host.
#pragma once

#include "engine/core/Scene.h"

void BuildStartAnimCutScene(engine::Scene&);
