// Start-up methods, run once per Player: one group before the first scene loads, one after.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Startup {
 public:
  enum Phase { BeforeFirstScene, AfterFirstScene };
  // Each group runs in registration order. A method that throws is logged and the next runs.
  static void Register(std::string name, std::function<void()> method, Phase phase);
  static void Run(Phase phase);
};

}  // namespace engine
