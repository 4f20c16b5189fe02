// The game module's own types of the framework's scene components. Scenes and templates place
// these, so that they name the product's types; each behaves exactly as its base and is found
// wherever its base is looked for. The settings panel's type is a plain dialogue panel, not the
// framework's settings panel.
#pragma once

#include "framework/fade/ServiceFade.h"
#include "framework/fade/ServiceMessage.h"
#include "framework/localization/LangButton.h"
#include "framework/localization/LangToggle.h"
#include "framework/localization/LanguageTextKey.h"
#include "framework/localization/SlidingPanel.h"
#include "framework/panels/CanvasBlocker.h"
#include "framework/panels/DialoguePanel.h"
#include "framework/panels/QuitMenu.h"
#include "framework/panels/WarningPanel.h"
#include "framework/pause/PausePanel.h"
#include "framework/prompts/UpdateAppButton.h"
#include "framework/screen/Alignment.h"
#include "framework/screen/SmartRatio.h"
#include "framework/widgets/EndlessRotation.h"
#include "framework/widgets/PointerClickHandler.h"
#include "framework/widgets/QualitySettingsMenu.h"

namespace Kelvo::Linker {

class Alignment : public Kelvo::Alignment {};
class SmartAspectRatio : public Kelvo::SmartAspectRatio {};
class ServiceFade : public Kelvo::ServiceFade {};
class ServiceMessage : public Kelvo::ServiceMessage {};
class DialoguePanel : public Kelvo::DialoguePanel {};
class SettingsPanel : public Linker::DialoguePanel {};
class WarningPanel : public Kelvo::WarningPanel {};
class QuitMenu : public Kelvo::QuitMenu {};
class CanvasBlocker : public Kelvo::CanvasBlocker {};
class PointerClickHandler : public Kelvo::PointerClickHandler {};
class QualitySettingsMenu : public Kelvo::QualitySettingsMenu {};
class EndlessRotation : public Kelvo::EndlessRotation {};
class PausePanel : public Kelvo::PausePanel {};
class UpdateAppButton : public Kelvo::UpdateAppButton {};
class LangButton : public Localization::LangButton {};
class LangToggle : public Localization::LangToggle {};
class LanguageTextKey : public Localization::LanguageTextKey {};
class SlidingPanel : public Localization::SlidingPanel {};

}  // namespace Kelvo::Linker
