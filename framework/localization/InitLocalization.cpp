/*
 * Hands a new storage and an explicit language to LocalizationManager, so Initialize passes that
 * language on instead of letting the storage start without one.
 */
#include "framework/localization/InitLocalization.h"

#include <memory>

#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "framework/settings/AwakeStatic.h"

namespace Kelvo::Localization {

void InitLocalization::Init() {
  AwakeStatic::Done("Kelvo.Localization.InitLocalization");
  LocalizationManager::Initialize(std::make_shared<LocalizationResources>(),
                                  Languages::Language::Chinese);
}

}  // namespace Kelvo::Localization
