// An ads manager installed behind the interop by tests: it accepts or refuses every request and
// records what it was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/ads/AdsInterop.h"
#include "framework/ads/IAdsManager.h"

namespace ads_test {

class FakeAdsManager : public Kelvo::ADS::IAdsManager {
 public:
  struct Init {
    bool ads_enabled;
    double realtime;
  };

  // Installs a new manager and returns it.
  static std::shared_ptr<FakeAdsManager> Install(bool accept = true) {
    auto manager = std::make_shared<FakeAdsManager>();
    manager->accept = accept;
    Kelvo::ADS::AdsInterop::manager = manager;
    return manager;
  }

  void InitAds(bool ads_enabled) override {
    inits.push_back({ads_enabled, engine::Time::realtimeAsDouble()});
  }
  bool ShowAd(Kelvo::ADS::AdType type) override {
    requests.push_back("show " + Kelvo::EnumName(type));
    return accept;
  }
  bool HideAd(Kelvo::ADS::AdType type) override {
    requests.push_back("hide " + Kelvo::EnumName(type));
    return accept;
  }
  bool IsAdLoaded(Kelvo::ADS::AdType) override { return false; }
  void SetConsent(bool) override {}
  std::vector<std::shared_ptr<Kelvo::ADS::IAdStatus>> GetStatus(Kelvo::ADS::AdType) override {
    return {};
  }

  bool accept = true;
  std::vector<Init> inits;
  // "show Small", "hide Interstitial"... in order.
  std::vector<std::string> requests;
};

}  // namespace ads_test
