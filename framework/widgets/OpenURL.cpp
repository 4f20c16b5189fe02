// The link button, through the device's link handler.
#include "framework/widgets/OpenURL.h"

#include "platform/UrlLauncher.h"

namespace Kelvo {

void OpenURL::Click(const engine::PointerEventData&) { platform::UrlLauncher::Open(URL); }

}  // namespace Kelvo
