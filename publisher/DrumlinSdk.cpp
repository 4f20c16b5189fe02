// The publisher bridge's wake sequence, channel identity, interstitial routing and rewarded video.
#include "publisher/DrumlinSdk.h"

#include <fmt/format.h>

#include <cassert>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "framework/utils/Utils.h"
#include "platform/java/AndroidDevice.h"

using engine::Log;

// Wakes one persistent bridge, learns the no-ads flag and the channel through Java calls, and
// routes interstitial and rewarded-video requests to the Android layer. The order in Init matters:
// the activity handle comes first, because the layer calls go through it, and the no-ads flag
// comes before the channel, whose fallback depends on it. The statics hold the handles, the flag
// and the one pending reward, so they outlive a scene. PlayVideo parks a reward there, and
// WatchVideoSuccess takes it out and runs it when the layer's message arrives.
bool DrumlinSdk::isNoAds = false;
platform::java::JavaClass DrumlinSdk::playerJavaClass;
platform::java::JavaObject DrumlinSdk::activityJavaObject;
std::string DrumlinSdk::serviceId;
DrumlinSdk::VideoReward DrumlinSdk::videoComplete;

namespace {
// A later run in the same process would otherwise inherit the no-ads flag, the Java handles and
// the pending reward of the run before.
engine::ProcessState::Entry reset([] {
  DrumlinSdk::isNoAds = false;
  DrumlinSdk::playerJavaClass = {};
  DrumlinSdk::activityJavaObject = {};
  DrumlinSdk::serviceId.clear();
  DrumlinSdk::videoComplete = {};
});

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

DrumlinSdk* DrumlinSdk::Instance() { return _instance.get(); }

bool DrumlinSdk::serviceControl() const {
  // sdkType starts as NONE, so this answers false until the channel has been learnt.
  return sdkType == AdSdkType::TOLLVANE || sdkType == AdSdkType::KDT ||
         sdkType == AdSdkType::QUIMBO;
}

void DrumlinSdk::LogD(const std::string& msg) {
  DrumlinSdk* bridge = Instance();
  // Before any bridge has woken the message is dropped, since the switch lives on the instance.
  if (bridge && bridge->DEBUG_LOG) Log::Debug(fmt::format("<color=#00FFFFFF>{0}</color>", msg));
}

void DrumlinSdk::Awake() {
  // The layer's messages are addressed by this name.
  gameObject()->set_name("DrumlinSdk");
  // A later bridge destroys its whole object and returns before it touches the statics, so the
  // first bridge's flag, handles and pending reward stay as they are.
  if (_instance) {
    engine::Object::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
  // Registered before Init, so that both messages still find their methods when a start-up step
  // fails.
  RegisterMethod("WatchVideoSuccess", &DrumlinSdk::WatchVideoSuccess);
  RegisterMethod("TestSuc", &DrumlinSdk::TestSuc);
  // A failing step ends the start-up there; the bridge stays the instance.
  try {
    Init();
  } catch (...) {
    Kelvo::Utils::LogCurrentException("DrumlinSdk");
  }
}

void DrumlinSdk::Init() {
  // An exception here or in GetSdkType skips the steps after it, so packageName and serviceId may
  // stay empty. GetNoAds catches its own failure and lets the sequence go on.
  if (OnAndroid()) InitAndroidJava();
  GetNoAds();
  if (OnAndroid()) GetSdkType();
  packageName = engine::Application::identifier();
  // Last, because it needs both the flag and the channel; on other channels serviceId stays empty.
  if (OnAndroid() && !isNoAds && serviceControl()) getServiceId();
}

void DrumlinSdk::InitAndroidJava() {
  playerJavaClass = platform::java::JavaClass(platform::java::AndroidDevice::kPlayerClass);
  activityJavaObject = playerJavaClass.GetStatic<platform::java::JavaObject>("currentActivity");
  Log::Info("playerJavaClass=" + playerJavaClass.ToString());
  Log::Info("activityJavaObject=" + activityJavaObject.ToString());
}

void DrumlinSdk::GetNoAds() {
  try {
    isNoAds = activityJavaObject.CallStatic<bool>("isNoAds");
  } catch (...) {
    // Off Android there is no activity, so this is the way every desktop run goes.
    Kelvo::Utils::LogCurrentException("DrumlinSdk");
    Log::Info("catched a exception !!! isNoAds=true");
    // A failed question counts as no ads on every platform: Guard then refuses the layer's ad
    // calls, and PlayVideo grants its rewards at once.
    isNoAds = true;
  }
  Log::Info(std::string("isNoAds=") + TrueFalse(isNoAds));
}

void DrumlinSdk::GetSdkType() {
  std::string name;
  // With ads on, a failing call goes up to Awake and ends the start-up. In a no-ads build it is
  // only logged, and the manifest's SDK_TYPE value names the channel instead.
  if (!isNoAds) {
    name = activityJavaObject.CallStatic<std::string>("getSdkType");
  } else {
    try {
      name = activityJavaObject.CallStatic<std::string>("getSdkType");
    } catch (...) {
      Log::Info("try getSdkType Failed");
      Kelvo::Utils::LogCurrentException("DrumlinSdk");
      name = getMetaDataInCurrentActivity("SDK_TYPE");
    }
  }
  const std::optional<AdSdkType> type = AdSdkTypeFromName(name);
  // The name must match a member exactly: "OPPO" is found, while "oppo" or an empty manifest value
  // throws and leaves sdkType as it was.
  if (!type)
    throw engine::ArgumentException("Requested value '" + name + "' was not found in AdSdkType");
  sdkType = *type;
}

void DrumlinSdk::getServiceId() {
  serviceId = activityJavaObject.CallStatic<std::string>("getServiceId");
}

std::string DrumlinSdk::getMetaDataInCurrentActivity(const std::string& metaName) const {
  using platform::java::JavaObject;
  const JavaObject manager = activityJavaObject.Call<JavaObject>("getPackageManager");
  const std::string package = activityJavaObject.Call<std::string>("getPackageName");
  const JavaObject info = manager.Call<JavaObject>("getApplicationInfo", package,
                                                   platform::java::AndroidDevice::kGetMetaData);
  if (!info) return "";
  const JavaObject bundle = info.Get<JavaObject>("metaData");
  if (!bundle) return "";
  return bundle.Call<std::string>("getString", metaName);
}

bool DrumlinSdk::Guard() { return OnAndroid() && !isNoAds; }

void DrumlinSdk::CallLayer(const std::string& method) {
  try {
    activityJavaObject.CallStatic(method);
  } catch (...) {
    Kelvo::Utils::LogCurrentException("DrumlinSdk");
  }
}

bool DrumlinSdk::LayerReady(const std::string& method) {
  try {
    return activityJavaObject.CallStatic<int32_t>(method) > 0;
  } catch (...) {
    Kelvo::Utils::LogCurrentException("DrumlinSdk");
    return false;
  }
}

bool DrumlinSdk::ByChannelPolicy() const { return TEST_TOLLVANE || TEST_KDT || serviceControl(); }

void DrumlinSdk::ShowInterstitial() {
  // The test switches and the server-controlled channels show only through their channel
  // policies, under the policies' own interval rules; this build has none, so nothing shows.
  if (ByChannelPolicy()) return;
  LogD("Interstitial");
  // The debug line above is written even when the guard then refuses the call.
  if (Guard()) CallLayer("showInterstitialAd");
}

void DrumlinSdk::PlayVideo(engine::Component* requester, std::function<void()> reward) {
  assert(requester && Instance());
  // Tested before the platform: off Android GetNoAds has set the flag, so a desktop run gets its
  // reward here and does not reach the return below.
  if (isNoAds) {
    if (reward) reward();
    return;
  }
  if (!OnAndroid()) return;
  // These channels' policies take the request and keep the reward; this build has none, so no
  // video plays and the reward never runs.
  const AdSdkType channel = Instance()->sdkType;
  if (channel == AdSdkType::KDT || channel == AdSdkType::TOLLVANE) return;
  // Stored before the layer is asked, so that the reward is in place whenever the report comes. If
  // PlayRewardVideo returns without playing, it waits here until a report arrives or another
  // request replaces it.
  videoComplete = {requester, std::move(reward)};
  PlayRewardVideo();
}

void DrumlinSdk::PlayRewardVideo() {
  if (!Guard()) return;
  if (Instance()->sdkType == AdSdkType::HUAWEI && !CheckVideo()) return;
  Log::Info("PlayRewardVideo========");
  CallLayer("playVideo");
}

bool DrumlinSdk::CheckVideo() { return Guard() && LayerReady("isVideoReady"); }

void DrumlinSdk::WatchVideoSuccess() {
  Log::Info("WatchVideoSuccess event run222222222222222222");
  // A report with nothing pending, such as a repeated one after the reward was taken, ends here,
  // so one request pays out at most once.
  if (!videoComplete.action) return;
  // Taken before it runs, so that a reward asking for the next video keeps that request pending.
  const VideoReward reward = std::exchange(videoComplete, {});
  if (!reward.requester) {
    Log::Warning("WatchVideoSuccess: the reward's requester is gone with its scene; dropped");
    return;
  }
  Log::Info("WatchVideoSuccess========");
  reward.action();
}

void DrumlinSdk::TestSuc() { Log::Info("watch video TestSuc====================="); }
