// A skeletal animation on an object: the skeleton named by skeletonDataName (its description
// is "Skeletons/<name>" of the resource folder), its animation state and its skeleton.
// Advanced once a frame after the routines, with the tweens, on scaled game time.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimation : public Component {
 public:
  std::string skeletonDataName;
  // Multiplies game time for this skeleton; each entry has its own on top.
  float timeScale = 1;

  // The description is read on first use after skeletonDataName is set or changed.
  AnimationState& state();
  Skeleton& skeleton();

  // Every active and enabled skeleton of the run, by the frame's scaled delta.
  static void AdvanceAll(float deltaTime);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureLoaded();

  std::optional<SkeletonData> data_;
  std::optional<std::string> loadedName_;
  AnimationState state_;
  Skeleton skeleton_;
};

}  // namespace engine
