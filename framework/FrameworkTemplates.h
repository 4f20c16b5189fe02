// Registers the framework's own UI templates: the fade screen, the one-line service message and
// the message box.
#pragma once

namespace Kelvo {

// "FadeScreen", "ServiceMessage" and "WarningPanel"; call before the first fade or message.
void RegisterFrameworkTemplates();

}  // namespace Kelvo
