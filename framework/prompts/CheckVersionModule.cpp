/*
 * Works from one piece of stored state: the newer version text and the date it was first found,
 * both in PlayerPrefs. DownloadVersionGooglePlay cuts a version out of the store page and hands it
 * to CompareVersion, which updates that state and then raises OnVersionChecked. ShowCheckResult
 * decides from the stored state, so it can prompt without a fresh answer. The prompt's accept and
 * cancel handlers only report the choice to analytics.
 */
#include "framework/prompts/CheckVersionModule.h"

#include <cctype>
#include <memory>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/panels/WarningPanel.h"
#include "framework/services/NextFrameCall.h"
#include "framework/settings/AwakeStatic.h"
#include "framework/utils/ConstSettings.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VersionText.h"
#include "framework/widgets/CallbackList.h"
#include "platform/AppStore.h"

namespace Kelvo {

namespace {

constexpr int kDaysBeforeForcedUpdate = 14;
constexpr const char* kMarker = ">Current Version<";
constexpr size_t kExcerptLength = 100;

CallbackList<const std::string&> version_checked;
// Listeners left from an earlier Player are dropped, and the test switch goes back to https only.
engine::ProcessState::Entry reset([] {
  version_checked = {};
  CheckVersionModule::allow_loopback_http = false;
});

void Subscribe(Listener<const std::string&> call) { version_checked += std::move(call); }
void Unsubscribe(const Listener<const std::string&>& call) { version_checked -= call; }

// The page's answer decides whether a child is pushed out of the game, so it must come from
// the store itself.
bool IsStoreAddress(const std::string& url) {
  // The loopback prefix ends in a colon, so that form needs an explicit port even with the flag
  // on.
  return url.starts_with("https://") ||
         (CheckVersionModule::allow_loopback_http && url.starts_with("http://127.0.0.1:"));
}

void Quit() { engine::Application::Quit(); }

}  // namespace

bool CheckVersionModule::allow_loopback_http = false;

const EventAccessor<const std::string&> CheckVersionModule::OnVersionChecked{&Subscribe,
                                                                             &Unsubscribe};

void CheckVersionModule::StaticAwake() {
  AwakeStatic::Done("Kelvo.CheckVersionModule");
  NextFrameCall::Add(&CheckVersion);
}

void CheckVersionModule::CheckVersion() {}

// A refused address or a failed request still reaches ShowCheckResult, so an update found earlier
// is prompted all the same.
engine::Routine CheckVersionModule::DownloadVersionGooglePlay() {
  const std::string url = platform::AppStore::WebPagesAddress() +
                          "/store/apps/details?id=" + ConstSettings::GetApplicationAlias() +
                          "&hl=en";
  if (!IsStoreAddress(url)) {
    engine::Log::Error("Check version on market fail! Error:not a store address " + url);
    ShowCheckResult();
    co_return;
  }
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  while (!request->isDone()) co_yield engine::NextFrame();
  if (!request->error().empty()) {
    engine::Log::Error("Check version on market fail! Error:" + request->error());
  } else {
    // Dated once the page has arrived, whether or not a version is found in it.
    Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
    const std::string& page = request->text();
    const size_t marker = page.find(kMarker);
    if (marker != std::string::npos && marker > 0) {
      // A page with fewer characters after the marker gives a shorter excerpt.
      const std::string excerpt =
          page.substr(marker + std::string_view(kMarker).size(), kExcerptLength);
      // One '>' is tried per frame until a digit follows it. In the excerpt "x>y>1.3.0<" the '>'
      // at 1 is followed by 'y' and passed over; the one at 3 is followed by '1', so first is 4,
      // end is 9 and the five characters "1.3.0" are compared.
      for (size_t gt = excerpt.find('>'); gt != std::string::npos; gt = excerpt.find('>', gt + 1)) {
        co_yield engine::NextFrame();
        const size_t first = gt + 1;
        if (first < excerpt.size() && excerpt[first] != '<' &&
            std::isdigit(static_cast<unsigned char>(excerpt[first]))) {
          const size_t end = excerpt.find('<', first);
          CompareVersion(excerpt.substr(first, end == std::string::npos ? end : end - first));
          break;
        }
      }
    }
  }
  ShowCheckResult();
}

void CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
  if (VersionText::IsNewer(loadedVersion, engine::Application::version())) {
    engine::PlayerPrefs::SetString(requereUpdateVersionPref, loadedVersion);
    // Dated only when no date is stored, so a still newer version does not restart the count: with
    // 1.3.0 found on day 0 and 1.4.0 on day 10, the 14 days run from day 0.
    if (!engine::PlayerPrefs::HasKey(firstRequereUpdatePref))
      Utils::SetCurrentTimeToPref(firstRequereUpdatePref);
  } else {
    engine::PlayerPrefs::DeleteKey(firstRequereUpdatePref);
    engine::PlayerPrefs::DeleteKey(requereUpdateVersionPref);
  }
  NextFrameCall::SavePrefs();
  // Raised after the prefs are changed, because listeners such as UpdateAppButton ask
  // IsAvailableUpdateApp. A listener's exception is logged here, so the routine still gets to its
  // prompt.
  try {
    version_checked.Invoke(loadedVersion);
  } catch (...) {
    Utils::LogCurrentException("CheckVersionModule");
  }
}

bool CheckVersionModule::IsAvailableUpdateApp() {
  // Compared with the running version at each call, so a stored 1.3.0 stops counting once the
  // application itself is 1.3.0, even before CompareVersion clears it.
  return VersionText::IsNewer(engine::PlayerPrefs::GetString(requereUpdateVersionPref),
                              engine::Application::version());
}

void CheckVersionModule::ShowCheckResult() {
  if (!IsAvailableUpdateApp()) return;
  const bool late = Utils::HasTimePassed(firstRequereUpdatePref, kDaysBeforeForcedUpdate, false);
  WarningPanel* box = WarningPanel::ShowUpdateApplication()->OnAccept(&OnUpdateAppAccept, false);
  // Past the limit, cancel gets both the report and Quit, and no fade click is set; before it,
  // cancel and a fade click only report.
  if (late) {
    box->OnCancel(&OnUpdateAppCancel, false)->OnCancel(&Quit, false);
  } else {
    box->OnCancel(&OnUpdateAppCancel, true)->OnFadeClick(&OnUpdateAppCancel, true);
  }
}

void CheckVersionModule::OnUpdateAppAccept() {
  AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Choice update");
}

void CheckVersionModule::OnUpdateAppCancel() {
  AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Cancel update");
}

}  // namespace Kelvo
