/*
 * Builds an entry around the animation data handed to it by value.
 */
#include "engine/skeleton/TrackEntry.h"

namespace engine {

TrackEntry::TrackEntry(AnimationData animation, int track, bool loops)
    : loop(loops), animation_(std::move(animation)), track_(track) {}

}  // namespace engine
