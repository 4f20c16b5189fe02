// The posed skeleton of a SkeletonAnimation: its skin and its flip.
#pragma once

#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton {
 public:
  void SetData(const SkeletonData* data) { data_ = data; }

  // A negative ScaleX mirrors the skeleton; flipX reads and sets just that sign.
  float ScaleX = 1;
  float ScaleY = 1;
  bool flipX() const { return ScaleX < 0; }
  void set_flipX(bool flip);

  const std::string& skinName() const { return skin_; }
  // A skin the skeleton does not have is logged and ignored.
  void SetSkin(const std::string& skin);

 private:
  const SkeletonData* data_ = nullptr;
  std::string skin_ = "default";
};

}  // namespace engine
