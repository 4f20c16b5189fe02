// Base of the framework's single-instance services: the one live instance is `agent()`, made on
// the service container by its first caller, as a plain component or from a template.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "framework/services/ServiceContainer.h"

namespace Kelvo {

// T is the service class itself and names itself with `static const char* TypeName()` (its
// dotted full name, as error lines show it). Awake and OnDestroy are taken by the base so that a
// service cannot forget the single-instance rule; services hook in with AgentAwake and
// AgentDestroy, which run only for the instance that is the agent.
template <typename T>
class AgentObject : public engine::Component {
 public:
  static T* agent() { return agent_.get(); }

  // Adds the service to the container when there is none.
  static void CheckAgent() {
    if (agent_) return;
    T* added = ServiceContainer::AddComponent<T>();
    // Inside a scene or template build the waking waits for the build's end; the newcomer is
    // the agent already.
    if (!agent_) agent_ = added;
  }

  // Makes the service from the template at `path` under the container; false (and an error
  // line) when there is no such template.
  static bool CheckAgent(const std::string& path) {
    if (agent_) return true;
    if (!HasTemplate(path)) return false;
    Adopt(ServiceContainer::Instantiate(path));
    return true;
  }

  // The same on the service canvas; with `first` it is drawn beneath the other overlays.
  static bool CheckUIAgent(const std::string& path, bool first = false) {
    if (agent_) return true;
    if (!HasTemplate(path)) return false;
    Adopt(ServiceContainer::InstantiateUI(path, first));
    return true;
  }

  void Awake() final {
    if (agent_ && agent_.get() != this) {
      // A second instance, such as a copy placed in a scene: only the component goes.
      engine::Object::Destroy(this);
      return;
    }
    agent_ = static_cast<T*>(this);
    AgentAwake();
  }

  void OnDestroy() final {
    if (agent_.get() != this) return;
    AgentDestroy();
    agent_.reset();
  }

 protected:
  virtual void AgentAwake() {}
  virtual void AgentDestroy() {}

  // Destroys `obj` after `delay` seconds of game time; the container itself is refused.
  static void Destroy(engine::Object* obj, float delay = 0.0f) {
    if (ServiceContainer::IsContainer(obj)) {
      engine::Log::Error("It is impossible to destroy a service container!");
      return;
    }
    engine::Object::Destroy(obj, delay);
  }

 private:
  static bool HasTemplate(const std::string& path) {
    if (engine::Resources::HasTemplate(path)) return true;
    engine::Log::Error(std::string(T::TypeName()) + ": Prefab not found to path " + path);
    return false;
  }

  static void Adopt(engine::GameObject* instance) {
    if (!agent_ && instance) agent_ = instance->GetComponentInChildren<T>(true);
  }

  // Reads as none once the instance is gone, also when a new Player starts.
  inline static engine::Ref<T> agent_;
};

}  // namespace Kelvo
