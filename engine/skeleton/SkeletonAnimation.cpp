#include "engine/skeleton/SkeletonAnimation.h"

#include <utility>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"

namespace engine {

AnimationState& SkeletonAnimation::state() {
  EnsureLoaded();
  return state_;
}

Skeleton& SkeletonAnimation::skeleton() {
  EnsureLoaded();
  return skeleton_;
}

void SkeletonAnimation::EnsureLoaded() {
  if (loadedName_ == skeletonDataName) return;
  loadedName_ = skeletonDataName;
  data_ = SkeletonData::Load(skeletonDataName);
  const SkeletonData* data = data_ ? &*data_ : nullptr;
  state_.SetData(data);
  skeleton_.SetData(data);
}

void SkeletonAnimation::AdvanceAll(float deltaTime) {
  // The list is kept between frames so that the walk allocates nothing; it is taken while in
  // use, so a callback that advances them all again gets a fresh one.
  static std::vector<SkeletonAnimation*> spare;
  std::vector<SkeletonAnimation*> live = std::exchange(spare, {});
  LiveList<SkeletonAnimation>::SnapshotInto(live);
  for (SkeletonAnimation* s : live)
    if (s->isActiveAndEnabled()) Guarded([&] { s->state_.Advance(deltaTime * s->timeScale); });
  spare = std::move(live);
}

void SkeletonAnimation::OnEnable() { LiveList<SkeletonAnimation>::Add(this); }
void SkeletonAnimation::OnDisable() { LiveList<SkeletonAnimation>::Remove(this); }

}  // namespace engine
