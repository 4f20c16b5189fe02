// The build's scenes: "InitScene" first, then every scene of the enumeration.
#pragma once

namespace Kelvo {

void RegisterGameScenes();

}  // namespace Kelvo
