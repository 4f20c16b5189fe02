// A publisher layer built into the app, as tests install it on the activity's class: it answers
// from the test's values, and the VM's record holds every call made to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/AndroidDevice.h"
#include "platform/java/JavaVm.h"

namespace publisher_test {

struct PublisherLayer {
  // None: the call fails on the Java side.
  std::optional<bool> no_ads = false;
  std::optional<std::string> sdk_type = "NONE";
  std::string service_id;
  bool show_fails = false;
  int32_t video_ready = 1;
  bool play_fails = false;

  void Install() const {
    using platform::java::Args;
    using platform::java::JavaException;
    using platform::java::JavaObject;
    using platform::java::Value;
    auto& methods = platform::java::JavaVm::Define(platform::java::AndroidDevice::kActivityClass)
                        .static_methods;
    methods["isNoAds"] = [v = no_ads](const JavaObject&, const Args&) -> Value {
      if (!v) throw JavaException("java.lang.IllegalStateException: isNoAds");
      return *v;
    };
    methods["getSdkType"] = [v = sdk_type](const JavaObject&, const Args&) -> Value {
      if (!v) throw JavaException("java.lang.IllegalStateException: getSdkType");
      return *v;
    };
    methods["getServiceId"] = [v = service_id](const JavaObject&, const Args&) -> Value {
      return v;
    };
    methods["showInterstitialAd"] = [fails = show_fails](const JavaObject&, const Args&) -> Value {
      if (fails) throw JavaException("java.lang.IllegalStateException: no interstitial");
      return {};
    };
    methods["isVideoReady"] = [v = video_ready](const JavaObject&, const Args&) -> Value {
      return v;
    };
    methods["playVideo"] = [fails = play_fails](const JavaObject&, const Args&) -> Value {
      if (fails) throw JavaException("java.lang.IllegalStateException: no video");
      return {};
    };
  }

  // The static methods called on the activity's class, in order.
  static std::vector<std::string> Calls() {
    std::vector<std::string> names;
    for (const auto& call : platform::java::JavaVm::calls())
      if (call.is_static && call.class_name == platform::java::AndroidDevice::kActivityClass)
        names.push_back(call.method);
    return names;
  }
};

}  // namespace publisher_test
