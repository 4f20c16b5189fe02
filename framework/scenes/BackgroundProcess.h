// A fluent wrapper that runs a loadable, or a plain timed step, in the background or for the
// coming switches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/scenes/LoadableObject.h"
#include "framework/scenes/Scenes.h"

namespace Kelvo {

class BackgroundProcess {
 public:
  explicit BackgroundProcess(std::shared_ptr<LoadableObject> loadable);
  // Wraps the step in a new LoadableObject::LoadableEnumerator.
  BackgroundProcess(std::shared_ptr<engine::IEnumerator> instruction, std::string identifier);

  std::shared_ptr<LoadableObject> loadable;

  BackgroundProcess& Start();
  BackgroundProcess& SetNecessaryAll();
  BackgroundProcess& SetNecessaryFor(const std::vector<Scenes>& scenes);
  BackgroundProcess& ClearNecessaryAll();
  // Marks the item done; its running step goes on.
  void Abort();
  static void Abort(const std::string& identifier);
  engine::Routine GetEnumerator();
};

}  // namespace Kelvo
