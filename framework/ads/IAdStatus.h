// One provider's state for one ad type, as the diagnostics window lists it.
#pragma once

#include <string>

#include "framework/ads/AdStatus.h"

namespace Kelvo::ADS {

class IAdStatus {
 public:
  virtual ~IAdStatus() = default;
  virtual Core::AdStatus status() const = 0;
  virtual std::string GetIdentifier() const = 0;
  virtual std::string GetMediationName() const = 0;
  virtual std::string GetError() const = 0;
  virtual bool IsReady() const = 0;
  virtual void ToggleIgnoreMode() = 0;
};

}  // namespace Kelvo::ADS
