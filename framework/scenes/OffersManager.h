// Static forwarding to the scene loader's offer registry.
#pragma once

#include <memory>
#include <utility>

#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Kelvo {

// Passes each call straight to SceneLoaderBase and keeps no state of its own. Adding or finding an
// offer builds the registry when it is missing, while both ways of removing leave a missing
// registry unmade.
class OffersManager {
 public:
  static void AddOffer(std::shared_ptr<ISceneOffer> offer) {
    SceneManagement::SceneLoaderBase::AddOffer(std::move(offer));
  }
  static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) {
    SceneManagement::SceneLoaderBase::RemoveOffer(offer);
  }
  template <typename T>
  static void RemoveOffer() {
    SceneManagement::SceneLoaderBase::RemoveOffers<T>();
  }
  template <typename T>
  static std::shared_ptr<T> Find() {
    return SceneManagement::SceneLoaderBase::FindOffer<T>();
  }
};

}  // namespace Kelvo
