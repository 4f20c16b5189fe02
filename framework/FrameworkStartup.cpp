#include "framework/FrameworkStartup.h"

#include "framework/analytics/AnalyticsEngineLog.h"
#include "framework/analytics/AnalyticsFirebase.h"
#include "framework/analytics/GoogleAnalytics.h"
#include "framework/localization/InitLocalization.h"
#include "framework/pause/PauseManager.h"
#include "framework/pause/TweenInit.h"
#include "framework/prompts/CheckVersionModule.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SleeplessSceneOffer.h"
#include "framework/services/ApplicationEventAgent.h"
#include "framework/settings/AwakeStatic.h"
#include "framework/widgets/QualitySettingsMenu.h"

namespace Kelvo {

// Each method calls AwakeStatic::Done first, except those the engine runs ungated.
void RegisterFrameworkStartup() {
  // The agent saves the preferences when the run ends; it must not wait for its first
  // subscriber, nor for the gate, or whatever a child earned before a quit is lost.
  AwakeStatic::Register(
      "Kelvo.ApplicationEventAgent.CheckAgent", [] { ApplicationEventAgent::CheckAgent(); }, true);
  AwakeStatic::Register("Kelvo.AnalyticsLog.AnalyticsEngineLog.Subscrbe",
                        &AnalyticsLog::AnalyticsEngineLog::Subscrbe, true);
  AwakeStatic::Register("Kelvo.AnalyticsLog.GoogleAnalytics.StaticAwake",
                        &AnalyticsLog::GoogleAnalytics::StaticAwake, true);
  AwakeStatic::Register("Kelvo.AnalyticsLog.AnalyticsFirebase.Subscribe",
                        &AnalyticsLog::AnalyticsFirebase::Subscribe);
  AwakeStatic::Register("Kelvo.SceneManagement.SceneLoaderBase.StaticAwake",
                        &SceneManagement::SceneLoaderBase::StaticAwake);
  AwakeStatic::Register("Kelvo.PauseManager.Subscribe", &PauseManager::Subscribe);
  AwakeStatic::Register("Kelvo.TweenInit.InitDefault", &TweenInit::InitDefault);
  AwakeStatic::Register("Kelvo.QualitySettingsMenu.StaticAwake", &QualitySettingsMenu::StaticAwake);
  AwakeStatic::Register("Kelvo.Localization.InitLocalization.Init",
                        &Localization::InitLocalization::Init);
  AwakeStatic::Register("Kelvo.CheckVersionModule.StaticAwake", &CheckVersionModule::StaticAwake);
  // The screen-sleep offer is the one marked offer: the loader registers it at its first walk.
  SceneManagement::SleeplessSceneOffer::MarkOffer();
}

}  // namespace Kelvo
