// Resets of the process-wide statics, so that every new Player starts from fresh state.
#pragma once

#include <functional>

namespace engine {

class ProcessState {
 public:
  // Registers a reset; call it from a static object next to the state it clears.
  static void Register(std::function<void()> reset);
  // Runs every registered reset, in reverse order of registration.
  static void ResetAll();

  // Convenience for a file-scope registration: `static ProcessState::Entry e([] {...});`
  struct Entry {
    explicit Entry(std::function<void()> reset) { Register(std::move(reset)); }
  };
};

}  // namespace engine
