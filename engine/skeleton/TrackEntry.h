// One animation played on a track of an AnimationState. Keep it as Ref<TrackEntry>: it reads
// as null once the entry has ended (replaced, or followed by the next queued one).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class TrackEntry : public Object {
 public:
  const std::string& animationName() const { return animation_.name; }
  float duration() const { return animation_.duration; }
  // Seconds played on this entry's clock; it keeps growing over loops and after the end.
  double time() const { return time_; }
  // Start, on the previous entry's clock, of a queued entry.
  float delay() const { return delay_; }
  int trackIndex() const { return track_; }
  bool loop = false;
  float timeScale = 1;

  // At each end of the animation: every loop, or once for one that does not loop.
  std::function<void(TrackEntry&)> Complete;
  // When the entry stops being played.
  std::function<void(TrackEntry&)> End;
  std::function<void(TrackEntry&, const std::string& name)> Event;

 protected:
  // Entries are owned by their track, which drops them once ended.
  void DestroyNow() override {}

 private:
  friend class AnimationState;
  TrackEntry(AnimationData animation, int track, bool loops);

  // A copy, so an entry outlives a change of the skeleton's data.
  AnimationData animation_;
  int track_;
  double time_ = 0;
  float delay_ = 0;
  // Not advanced yet: what sits at time 0 still fires.
  bool fresh_ = true;
};

}  // namespace engine
