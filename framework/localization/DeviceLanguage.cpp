/*
 * Keeps one process-wide name string that starts as the default, is replaced whole by Set, and
 * returns to the default when the registered reset entry runs.
 */
#include "framework/localization/DeviceLanguage.h"

#include <utility>

#include "engine/core/ProcessState.h"

namespace Kelvo::Localization {

namespace {
constexpr const char* kDefault = "English";
std::string device_language = kDefault;
engine::ProcessState::Entry reset([] { device_language = kDefault; });
}  // namespace

const std::string& DeviceLanguage::name() { return device_language; }

void DeviceLanguage::Set(std::string name) { device_language = std::move(name); }

}  // namespace Kelvo::Localization
