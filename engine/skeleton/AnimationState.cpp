/*
 * Moves each track's current entry forward in time, fires its callbacks and brings in the queued
 * entries that follow. Advance walks the tracks, AdvanceTrack spends the frame's delta on waiting,
 * playing and switching, and Play moves one entry's clock and fires what lies on the way.
 * Callbacks may replace the entry that is calling them, so after running them the code compares
 * the track's current entry with the one it was working on, and Retire holds ended entries during
 * an advance.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Frame deltas add up in floats; a time this close counts as reached.
constexpr double kEpsilon = 1e-6;

// The end of the entry's current loop, on its own clock.
double LoopEnd(const TrackEntry& e) {
  const double d = e.duration();
  if (!e.loop || d <= 0) return d;
  // With a duration of 2 and the clock at 3, floor(1.5) + 1 = 2 loops, so the end is 4. At 4
  // itself the next loop has begun and the end is 6.
  return (std::floor(e.time() / d + kEpsilon) + 1) * d;
}

}  // namespace

const AnimationData* AnimationState::Find(const std::string& animation) const {
  const AnimationData* found = data_ ? data_->FindAnimation(animation) : nullptr;
  if (!found)
    Log::Error("AnimationState: no animation \"" + animation + "\" in skeleton \"" +
               (data_ ? data_->name() : std::string()) + "\"");
  return found;
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
  const AnimationData* data = Find(animation);
  if (!data) return nullptr;
  Track& t = tracks_[track];
  // The old entries leave the track and the new one is in place before End runs, so a callback
  // sees the new current entry and an empty queue.
  std::vector<std::unique_ptr<TrackEntry>> ended;
  if (t.current) ended.push_back(std::move(t.current));
  for (auto& queued : t.queue) ended.push_back(std::move(queued));
  t.queue.clear();
  t.wait = 0;
  t.current.reset(new TrackEntry(*data, track, loop));
  TrackEntry* entry = t.current.get();
  for (auto& e : ended) {
    if (auto end = e->End) Guarded([&] { end(*e); });
    Retire(std::move(e));
  }
  return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& animation, bool loop,
                                         float delay) {
  const AnimationData* data = Find(animation);
  if (!data) return nullptr;
  Track& t = tracks_[track];
  std::unique_ptr<TrackEntry> entry(new TrackEntry(*data, track, loop));
  TrackEntry* added = entry.get();
  const TrackEntry* previous = !t.queue.empty() ? t.queue.back().get() : t.current.get();
  // On an empty track the entry is current at once, and GetCurrent returns it even while it waits.
  if (!previous) {
    t.current = std::move(entry);
    t.wait = std::max(delay, 0.0f);
    return added;
  }
  // For a looping 2-second entry at clock 3, a delay of -0.5 gives 4 - 0.5 = 3.5. A previous entry
  // that is itself still queued has its clock at 0, so the end of its first pass counts.
  added->delay_ = delay > 0 ? delay : static_cast<float>(std::max(0.0, LoopEnd(*previous) + delay));
  t.queue.push_back(std::move(entry));
  return added;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : it->second.current.get();
}

void AnimationState::Advance(float delta) {
  advancing_ = true;
  // Tracks present at the start; callbacks may add more, first advanced next time.
  std::vector<int> indices = std::exchange(indices_, {});
  indices.clear();
  for (auto& [index, track] : tracks_) indices.push_back(index);
  // The map keeps this Track in place when a callback adds other tracks.
  for (int index : indices) AdvanceTrack(tracks_[index], delta);
  indices_ = std::move(indices);
  advancing_ = false;
  retired_.clear();
}

void AnimationState::AdvanceTrack(Track& t, float delta) {
  while (t.current) {
    if (t.wait > 0) {
      const float used = std::min(t.wait, delta);
      t.wait -= used;
      delta -= used;
      if (t.wait > 0) return;
    }
    TrackEntry* entry = t.current.get();
    TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front().get();
    double to = entry->time_ + static_cast<double>(delta) * entry->timeScale;
    const bool switching = next && to + kEpsilon >= next->delay_;
    if (switching) {
      // From 0.8 towards a delay of 1.0 with timeScale 2, the clock uses 0.2, which is 0.1 of
      // delta; the rest goes to the next entry. If the delay already lies behind the clock, the
      // clock stays put and the switch costs nothing.
      to = std::max(entry->time_, static_cast<double>(next->delay_));
      if (entry->timeScale > 0) delta -= static_cast<float>((to - entry->time_) / entry->timeScale);
      delta = std::max(delta, 0.0f);
    }
    if (!Play(t, entry, to) || !switching) return;
    std::unique_ptr<TrackEntry> ended = std::move(t.current);
    t.current = std::move(t.queue.front());
    t.queue.erase(t.queue.begin());
    if (auto end = ended->End) Guarded([&] { end(*ended); });
    Retire(std::move(ended));
    // An End callback has set another animation; it waits for the next advance.
    if (t.current.get() != next) return;
  }
}

bool AnimationState::Play(Track& t, TrackEntry* entry, double to) {
  const double from = entry->time_;
  const bool fresh = entry->fresh_;
  entry->time_ = to;
  entry->fresh_ = false;
  // The start is excluded, so an event at 0.4 fires in the frame that ends at 0.4 and not again in
  // the one that begins there. Only a fresh entry includes its start.
  auto reached = [&](double at) {
    return at <= to + kEpsilon && (fresh ? at >= from - kEpsilon : at > from + kEpsilon);
  };
  std::vector<Happening> happenings = std::exchange(happenings_, {});
  happenings.clear();
  const double d = entry->duration();
  const bool loops = entry->loop && d > 0;
  const long firstLoop = loops ? static_cast<long>(std::floor(from / d + kEpsilon)) : 0;
  const long lastLoop = loops ? static_cast<long>(std::floor(to / d + kEpsilon)) : 0;
  // Kept in time order as they are found, ties in the order found. (A stable sort would take
  // a fresh buffer from the heap on every call.)
  const auto add = [&](double at, const std::string* event) {
    const auto later = std::upper_bound(happenings.begin(), happenings.end(), at,
                                        [](double a, const Happening& h) { return a < h.at; });
    happenings.insert(later, {at, event});
  };
  // Starts one loop back, because an event may lie past the duration: with duration 1 and an event
  // at 1.2, loop 0 still owes it when the clock is at 1.1.
  for (long k = std::max(firstLoop - 1, 0L); k <= lastLoop; ++k) {
    const double base = k * d;
    for (const AnimationEvent& e : entry->animation_.events)
      if (reached(base + e.time)) add(base + e.time, &e.name);
    // Added after the loop's events, so an event exactly at the end fires before Complete.
    if (reached(base + d)) add(base + d, nullptr);
  }
  bool stillCurrent = true;
  for (const Happening& h : happenings) {
    // Copies, so a callback may reassign the entry's callbacks.
    if (h.event) {
      if (auto onEvent = entry->Event) Guarded([&] { onEvent(*entry, *h.event); });
    } else if (auto complete = entry->Complete) {
      Guarded([&] { complete(*entry); });
    }
    if (t.current.get() != entry) {
      stillCurrent = false;
      break;
    }
  }
  happenings_ = std::move(happenings);
  return stillCurrent;
}

void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
  // Outside an advance the entry is destroyed on return; during one, Play may still be using it.
  if (advancing_) retired_.push_back(std::move(entry));
}

}  // namespace engine
