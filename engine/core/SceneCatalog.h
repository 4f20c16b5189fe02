// The scenes of the build, registered in code by name; the order of registration is the
// build index.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Scene;

class SceneCatalog {
 public:
  // The builder creates the scene's objects and sets the values a scene editor would.
  using Builder = std::function<void(Scene&)>;

  // Registering a name again replaces its builder and keeps its index.
  static void Register(const std::string& name, Builder builder);
  static const Builder* Find(const std::string& name);
  static int IndexOf(const std::string& name);  // -1 when not in the build
  static std::string NameAt(int index);         // empty when out of range
  static int count();
};

}  // namespace engine
