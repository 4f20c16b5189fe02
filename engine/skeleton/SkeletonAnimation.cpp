#include "engine/skeleton/SkeletonAnimation.h"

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
  for (SkeletonAnimation* s : LiveList<SkeletonAnimation>::Snapshot())
    if (s->isActiveAndEnabled()) Guarded([&] { s->state_.Advance(deltaTime * s->timeScale); });
}

void SkeletonAnimation::OnEnable() { LiveList<SkeletonAnimation>::Add(this); }
void SkeletonAnimation::OnDisable() { LiveList<SkeletonAnimation>::Remove(this); }

}  // namespace engine
