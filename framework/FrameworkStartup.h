// Registers the framework's start-up methods with the engine, before a Player boots.
#pragma once

namespace Kelvo {

void RegisterFrameworkStartup();

}  // namespace Kelvo
