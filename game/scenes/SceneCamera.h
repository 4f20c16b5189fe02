// The camera every world scene is drawn through: "Main Camera", tagged "MainCamera", at the
// origin looking down z, showing 10 world units from bottom to top. The boards, figures and
// effects of the scenes are laid out for that view.
#pragma once

#include "engine/render/Camera.h"

engine::Camera* AddSceneCamera();
