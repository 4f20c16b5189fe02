// Something the scene loader asks at every switch whether it takes the switch over.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "framework/scenes/OfferReply.h"

namespace Kelvo {

class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;
  // Nothing to offer: such an offer is never registered.
  virtual bool IsEmpty() = 0;
  // Asked at every walk; false removes the offer from the registry for good.
  virtual bool IsValid() = 0;
  // Larger priorities are asked first.
  virtual int priority() = 0;
  // Asked once per switch, with the scene being left and the target.
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  // The scenes the offer is concerned with; what that means is the offer's own matter.
  virtual std::set<std::string> ScenesList() = 0;
  // The offer's own scene, if it has one.
  virtual std::optional<std::string> OfferScene() = 0;
};

}  // namespace Kelvo
