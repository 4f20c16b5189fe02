// A state-machine animator stand-in: named states with a length, played on layers from a
// normalized time on game or real time; triggers that move a layer to another state; and states
// whose clip switches on one child of the object (and off the others), as a die shows one face.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Game time stops while the game is paused; unscaled time does not.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  struct State {
    float length = 1;
    bool loop = false;
    // The child the clip switches on; -1 leaves the children alone.
    int activeChild = -1;
  };

  // The first state added is where layer 0 starts.
  void AddState(const std::string& name, State state);
  // From any state of any layer, `trigger` moves the layer to `toState`.
  void AddTransition(const std::string& trigger, const std::string& toState);

  // Starts `state` on `layer` at `normalizedTime` (0 its start, 1 its end). An unknown state
  // is logged and changes nothing.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  // Consumed by the lowest playing layer when a transition takes it; kept until one is added
  // otherwise.
  void SetTrigger(const std::string& trigger);

  AnimatorUpdateMode updateMode() const { return updateMode_; }
  // Every layer goes on from where it is, on the new clock.
  void set_updateMode(AnimatorUpdateMode mode);

  // Empty before anything has played on the layer.
  std::string CurrentState(int layer = 0) const;
  // Grows past 1 once a state that does not loop has ended; the fraction of the loop else.
  float NormalizedTime(int layer = 0) const;

 private:
  struct Playing {
    std::string state;
    double startedAt = 0;
    float startNormalized = 0;
  };
  void ConsumeTriggers();
  double Now() const;
  // The layer's normalized time before a loop wraps it.
  double Elapsed(const Playing& playing) const;

  std::map<std::string, State> states_;
  std::map<std::string, std::string> transitions_;
  std::set<std::string> triggers_;
  std::map<int, Playing> layers_;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace engine
