// A font by name; the built-in ones are shared objects that live for the process.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Font : public Object {
 public:
  // The same object on every call; none, with an error logged, for a name that is not built in.
  static Font* GetBuiltin(const std::string& name);
  explicit Font(const std::string& name);

 protected:
  // Built-in fonts are never destroyed by scenes; the process state releases them.
  void DestroyNow() override {}
};

}  // namespace engine
