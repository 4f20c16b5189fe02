// The game's small banner lifecycle: the small banner, kept off the menus, the map, the story
// scenes and the result screen.
#pragma once

#include <set>
#include <string>

#include "ads/core/SmallBannerAdLifecycle.h"

namespace Kelvo::ADS {

class SmallBannerLifecycle : public Core::SmallBannerAdLifecycle {
 public:
  SmallBannerLifecycle();

  // Start-up method after the first scene: after the gate, makes the process's lifecycle.
  static void StaticAwake();

 protected:
  bool IsVisibleOnScene(const std::string& scene) const override;

 private:
  std::set<std::string> not_allowed_scenes;
};

}  // namespace Kelvo::ADS
