#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Animator::AddState(const std::string& name, State state) {
  if (states_.empty()) layers_[0] = {name, Time::timeAsDouble(), 0};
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
  layers_[layer] = {state, Time::timeAsDouble(), normalizedTime};
  if (found->second.activeChild < 0) return;
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i)
    t->GetChild(i)->gameObject()->SetActive(i == found->second.activeChild);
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
  const Playing& p = found->second;
  const State& state = states_.at(p.state);
  const double t =
      p.startNormalized + (Time::timeAsDouble() - p.startedAt) / std::max(state.length, 1e-6f);
  return static_cast<float>(state.loop ? t - std::floor(t) : t);
}

void Animator::ConsumeTriggers() {
  for (auto it = triggers_.begin(); it != triggers_.end();) {
    auto to = transitions_.find(*it);
    if (to == transitions_.end() || layers_.empty()) {
      ++it;
      continue;
    }
    const std::string state = to->second;
    it = triggers_.erase(it);
    Play(state, layers_.begin()->first);
  }
}

}  // namespace engine
