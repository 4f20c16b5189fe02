/*
 * Plays named states on numbered layers without any work per frame: a layer stores when and where
 * its state started, and its position is worked out from the clock on request. Triggers wait in a
 * set until ConsumeTriggers, run after each new trigger or transition, finds one that applies. A
 * layer's state is always a key of states_, since Play checks the name and states are not removed;
 * the `at` lookups rely on this.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Animator::AddState(const std::string& name, State state) {
  if (states_.empty()) layers_[0] = {name, Now(), 0};
  states_[name] = state;
}

void Animator::AddTransition(const std::string& trigger, const std::string& toState) {
  transitions_[trigger] = toState;
  ConsumeTriggers();
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  auto found = states_.find(state);
  if (found == states_.end()) {
    Log::Error("Animator: " + gameObject()->name() + " has no state \"" + state + "\"");
    return;
  }
  layers_[layer] = {state, Now(), normalizedTime};
  if (found->second.activeChild < 0) return;
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i)
    t->GetChild(i)->gameObject()->SetActive(i == found->second.activeChild);
}

void Animator::set_updateMode(AnimatorUpdateMode mode) {
  if (mode == updateMode_) return;
  // Positions are taken on the old clock before the mode changes, then pinned to the new one. A
  // state 1.5 lengths in keeps 1.5 as its start, whatever time the new clock shows.
  for (auto& [layer, playing] : layers_)
    playing.startNormalized = static_cast<float>(Elapsed(playing));
  updateMode_ = mode;
  const double now = Now();
  for (auto& [layer, playing] : layers_) playing.startedAt = now;
}

void Animator::SetTrigger(const std::string& trigger) {
  triggers_.insert(trigger);
  ConsumeTriggers();
}

std::string Animator::CurrentState(int layer) const {
  auto found = layers_.find(layer);
  return found == layers_.end() ? std::string() : found->second.state;
}

float Animator::NormalizedTime(int layer) const {
  auto found = layers_.find(layer);
  if (found == layers_.end()) return 0;
  const double t = Elapsed(found->second);
  // A position of 2.25 reads 0.25 for a looping state and 2.25 for another.
  return static_cast<float>(states_.at(found->second.state).loop ? t - std::floor(t) : t);
}

double Animator::Now() const {
  // Unscaled time is read in single precision only: finer than a frame for the first days of
  // a run.
  return updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledTime()
                                                         : Time::timeAsDouble();
}

double Animator::Elapsed(const Playing& playing) const {
  // The lower bound keeps a state of length 0 from dividing by zero.
  const float length = std::max(states_.at(playing.state).length, 1e-6f);
  return playing.startNormalized + (Now() - playing.startedAt) / length;
}

void Animator::ConsumeTriggers() {
  for (auto it = triggers_.begin(); it != triggers_.end();) {
    auto to = transitions_.find(*it);
    if (to == transitions_.end() || layers_.empty()) {
      ++it;
      continue;
    }
    const std::string state = to->second;
    // Taken out before Play, so one trigger moves the layer once. Waiting triggers go in name
    // order, as the set is sorted, and the last one taken decides the state.
    it = triggers_.erase(it);
    Play(state, layers_.begin()->first);
  }
}

}  // namespace engine
