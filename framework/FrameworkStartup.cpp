#include "framework/FrameworkStartup.h"

#include "framework/settings/AwakeStatic.h"

namespace Kelvo {

// Each method calls AwakeStatic::Done first, except those the engine runs ungated.
void RegisterFrameworkStartup() {}

}  // namespace Kelvo
