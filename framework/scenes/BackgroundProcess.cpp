// The fluent background-process wrapper.
#include "framework/scenes/BackgroundProcess.h"

#include <utility>

#include "framework/scenes/ScenesUsageExtension.h"

namespace Kelvo {

// The loadable must not be null: each method except the static Abort uses it unchecked.
BackgroundProcess::BackgroundProcess(std::shared_ptr<LoadableObject> loadable)
    : loadable(std::move(loadable)) {}

BackgroundProcess::BackgroundProcess(std::shared_ptr<engine::IEnumerator> instruction,
                                     std::string identifier)
    : loadable(std::make_shared<LoadableObject::LoadableEnumerator>(std::move(instruction),
                                                                    std::move(identifier))) {}

// Returns the wrapper for chaining, as the setters do. Starting an item that is done or already
// started changes nothing.
BackgroundProcess& BackgroundProcess::Start() {
  loadable->LoadAsync();
  return *this;
}

BackgroundProcess& BackgroundProcess::SetNecessaryAll() {
  loadable->SetNecessaryAll();
  return *this;
}

BackgroundProcess& BackgroundProcess::SetNecessaryFor(const std::vector<Scenes>& scenes) {
  ScenesUsageExtension::SetNecessaryFor(*loadable, scenes);
  return *this;
}

BackgroundProcess& BackgroundProcess::ClearNecessaryAll() {
  loadable->ClearNecessaryAll();
  return *this;
}

void BackgroundProcess::Abort() { loadable->Dispose(); }

// Goes further than Abort() above: it looks the item up by identifier, stops its background
// routine and also takes it off the preload list. An empty identifier does nothing.
void BackgroundProcess::Abort(const std::string& identifier) {
  LoadableObject::AbortLoad(identifier);
}

engine::Routine BackgroundProcess::GetEnumerator() { return loadable->GetEnumerator(); }

}  // namespace Kelvo
