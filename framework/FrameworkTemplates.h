// Registers the framework's own UI templates: the fade screen and the one-line service message.
#pragma once

namespace Kelvo {

// "FadeScreen" and "ServiceMessage"; call before the first fade or message.
void RegisterFrameworkTemplates();

}  // namespace Kelvo
