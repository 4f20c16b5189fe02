// Reads the settings asset's JSON record into a settings record, field by field.
#pragma once

#include <nlohmann/json.hpp>

#include "framework/settings/KelvoSettingsData.h"

namespace Kelvo {

// Keys are the field names; a missing field keeps the record's value, and a field of the
// wrong type is logged and keeps it too. False (logged) when the record is no JSON object.
bool ReadProjectSettings(const nlohmann::json& record, KelvoSettingsData& settings);

}  // namespace Kelvo
