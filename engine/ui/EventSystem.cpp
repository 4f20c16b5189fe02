// Routes input to the UI; the first one enabled is the current one.
#include "engine/ui/EventSystem.h"

#include "engine/core/Object.h"

namespace engine {

namespace {
// Reads as none once its system is gone, also when a new Player starts.
Ref<EventSystem> currentSystem;
}  // namespace

EventSystem* EventSystem::current() { return currentSystem.get(); }

void EventSystem::OnEnable() {
  if (!currentSystem) currentSystem = this;
}

void EventSystem::OnDisable() {
  if (currentSystem == this) currentSystem.reset();
}

}  // namespace engine
