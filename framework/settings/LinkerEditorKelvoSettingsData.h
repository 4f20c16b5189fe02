// The game module's own type of the editor settings.
#pragma once

#include "framework/settings/EditorKelvoSettingsData.h"

namespace Kelvo::Linker {

struct EditorKelvoSettingsData : Kelvo::EditorKelvoSettingsData {};

}  // namespace Kelvo::Linker
