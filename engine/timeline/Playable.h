// The timeline sequencer's playables: a behaviour template, the playable made from it when a
// timeline builds its graph, and the graph's clock.
#pragma once

#include <memory>

namespace engine {

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  // The playable's own copy of the template.
  virtual std::shared_ptr<PlayableBehaviour> Clone() const = 0;
};

class PlayableGraph {
 public:
  explicit PlayableGraph(bool unscaledGameTime = false) : unscaled_(unscaledGameTime) {}
  // The graph runs on game time that the time scale does not slow.
  bool unscaledGameTime() const { return unscaled_; }

 private:
  bool unscaled_;
};

class Playable {
 public:
  // The null playable: the clip plays nothing.
  static Playable Null() { return Playable(); }
  static Playable Create(const PlayableGraph&, const PlayableBehaviour& behaviourTemplate) {
    return Playable(behaviourTemplate.Clone());
  }

  bool IsNull() const { return !behaviour_; }
  PlayableBehaviour* behaviour() const { return behaviour_.get(); }

 private:
  Playable() = default;
  explicit Playable(std::shared_ptr<PlayableBehaviour> behaviour)
      : behaviour_(std::move(behaviour)) {}

  std::shared_ptr<PlayableBehaviour> behaviour_;
};

}  // namespace engine
