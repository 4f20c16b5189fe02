// The publisher bridge: the one scene object through which the game reaches the publisher's
// Android layer, and the build's channel identity learnt when it wakes.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaObject.h"
#include "publisher/AdSdkType.h"

class DrumlinSdk : public engine::Component {
 public:
  // Process-wide: the no-ads build flag (also set off Android), the Java handles and the ad
  // switch's service id, learnt once by the first bridge.
  static bool isNoAds;
  static platform::java::JavaClass playerJavaClass;
  static platform::java::JavaObject activityJavaObject;
  static std::string serviceId;

  // A rewarded video's reward. It keeps the component that asked for it, since the video may be
  // watched after that component's scene has gone; a reward whose requester is gone is dropped.
  struct VideoReward {
    engine::Ref<engine::Component> requester;
    std::function<void()> action;
  };
  // Process-wide: the one pending reward; none while its action is empty.
  static VideoReward videoComplete;

  // Placed with the object. The test switches send every interstitial request through
  // Tollvane's or Brindlemill's policy whatever the channel.
  bool TEST_TOLLVANE = false;
  bool TEST_KDT = false;
  bool DEBUG_LOG = true;

  AdSdkType sdkType = AdSdkType::NONE;
  // Umeng's channel id.
  std::string packageName;

  // The first bridge that woke; none before.
  static DrumlinSdk* Instance();
  static bool IsNoAds() { return isNoAds; }
  AdSdkType CurrentSdkType() const { return sdkType; }
  // TOLLVANE, KDT or QUIMBO.
  bool serviceControl() const;
  // While the bridge's DEBUG_LOG is on: the message as a cyan rich-text debug line.
  static void LogD(const std::string& msg);

  // The general interstitial request; returns at once and reports nothing.
  void ShowInterstitial();

  // The rewarded video for `requester`, which must be a live component; `reward` may be empty.
  // A no-ads build (every build off Android) runs the reward before returning. With ads on, KDT
  // and TOLLVANE leave the request to their channel policies (none in this build); on the other
  // channels the reward becomes the one pending reward, replacing any other, and runs when the
  // layer reports the video watched. An unwatched video reports nothing; its reward never runs.
  // Needs a woken bridge.
  static void PlayVideo(engine::Component* requester, std::function<void()> reward);
  // Asks the layer to play; on HUAWEI only once a video is ready, else the reward stays pending.
  static void PlayRewardVideo();
  // On Android with ads: the layer has a video ready.
  static bool CheckVideo();
  // The layer's messages: the video was watched; a test message that is only logged.
  static void WatchVideoSuccess();
  static void TestSuc();

  // The manifest meta-data value of that name; empty when the app has no meta-data.
  std::string getMetaDataInCurrentActivity(const std::string& metaName) const;

  void Awake() override;

 private:
  void Init();
  void InitAndroidJava();
  void GetNoAds();
  void GetSdkType();
  void getServiceId();

  // On Android in a build with ads.
  static bool Guard();
  // A layer call without arguments; a failure is logged and ends only this call.
  static void CallLayer(const std::string& method);
  // A layer call whose answer above 0 means ready; a failure is logged and answers not ready.
  static bool LayerReady(const std::string& method);
  // Whether an interstitial request belongs to a channel policy.
  bool ByChannelPolicy() const;

  inline static engine::Ref<DrumlinSdk> _instance;
};
