// The game module's settings type: what the project creates when it has no settings asset.
#pragma once

#include "framework/settings/KelvoSettingsData.h"

namespace Kelvo::Linker {

class ProjectSettingsContainer : public KelvoSettingsData {};

}  // namespace Kelvo::Linker
