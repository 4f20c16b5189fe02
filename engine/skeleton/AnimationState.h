// The animations playing on a skeleton, one current entry per track plus a queue of the
// entries that follow it.
//
// A queued entry starts when the previous one's clock reaches its delay. AddAnimation takes
// the delay from the previous entry's start; a delay <= 0 counts back from the previous
// entry's end, and for a looping previous entry from the end of its current loop. Time left
// in the frame after a switch carries into the new entry.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

class AnimationState {
 public:
  void SetData(const SkeletonData* data) { data_ = data; }

  // Replaces the track's current and queued entries (each hears End). Null, and an error
  // line, for an animation the skeleton does not have.
  TrackEntry* SetAnimation(int track, const std::string& animation, bool loop);
  // Queues after the track's last entry; on an empty track it starts after `delay`.
  TrackEntry* AddAnimation(int track, const std::string& animation, bool loop, float delay);
  TrackEntry* GetCurrent(int track) const;

  // Callbacks may set or add animations; one set on a track during its callbacks starts
  // counting from the next advance.
  void Advance(float delta);

 private:
  struct Track {
    std::unique_ptr<TrackEntry> current;
    float wait = 0;  // before the current entry of a track that was empty
    std::vector<std::unique_ptr<TrackEntry>> queue;
  };
  struct Happening {
    double at;
    const std::string* event;  // null: a completion
  };

  const AnimationData* Find(const std::string& animation) const;
  void AdvanceTrack(Track& track, float delta);
  // Plays the entry up to `to`, firing its events and completions in time order; false when
  // a callback replaced the track's current entry.
  bool Play(Track& track, TrackEntry* entry, double to);
  void Retire(std::unique_ptr<TrackEntry> entry);

  const SkeletonData* data_ = nullptr;
  std::map<int, Track> tracks_;
  // Ended during an advance: kept until it finishes, since callbacks still hold them.
  std::vector<std::unique_ptr<TrackEntry>> retired_;
  bool advancing_ = false;
  // Working lists of an advance, kept so that a steady advance allocates nothing. Each is
  // taken while in use, so a callback that advances again gets fresh ones.
  std::vector<int> indices_;
  std::vector<Happening> happenings_;
};

}  // namespace engine
