/*
 * Keeps a process-wide list of start-up methods and runs those of the requested phase, each
 * through Guarded.
 */
#include "engine/core/Startup.h"

#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {
struct Entry {
  std::string name;
  std::function<void()> method;
  Startup::Phase phase;
};
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
ProcessState::Entry reset([] { Entries().clear(); });
}  // namespace

void Startup::Register(std::string name, std::function<void()> method, Phase phase) {
  Entries().push_back({std::move(name), std::move(method), phase});
}

void Startup::Run(Phase phase) {
  // Iterates over a copy, since a method that registers another could reallocate the list. The
  // newcomer waits for a later Run.
  auto entries = Entries();
  for (const Entry& e : entries) {
    if (e.phase != phase) continue;
    Guarded(e.method);
  }
}

}  // namespace engine
