// The one object that carries the framework's runtime services across every scene change,
// with the UI event system and, from the first UI service on, the overlay canvas "ServiceCanvas".
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace Kelvo {

class ServiceContainer {
 public:
  // The container object "ServiceContainer", made when missing.
  static engine::GameObject* gameObject();
  // Makes the container when it was never made or has been destroyed: kept across scene loads,
  // with the child "EventSystem" (event system and a force-active standalone input module).
  static void CheckContainer();

  template <typename T>
  static T* AddComponent() {
    return gameObject()->AddComponent<T>();
  }

  // A new instance of the template at `templatePath` under the container; null (and an error
  // line) when there is no such template.
  static engine::GameObject* Instantiate(const std::string& templatePath);
  // The same under the service canvas; with `first` it becomes the first child, drawn beneath
  // its siblings. The template's builder gives it its anchored position.
  static engine::GameObject* InstantiateUI(const std::string& templatePath, bool first = false);
  // Makes the overlay canvas "ServiceCanvas" (sorting order 32766) under the container when
  // missing.
  static void CheckCanvas();

  // Whether `obj` is the container object itself; no container is made for the question.
  static bool IsContainer(const engine::Object* obj);
};

}  // namespace Kelvo
