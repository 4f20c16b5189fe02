/*
 * Owns the state of one run and publishes it through a single pointer for Current(). The
 * constructor resets process state, publishes the run and then makes its scenes; End takes these
 * down and may be called before the destructor. During the run, ScheduleDestroy collects objects
 * that ProcessDestroys later removes, and CompactScenes closes the gaps. Construction scopes
 * gather new objects through DeferActivation and activate them when the outermost scope closes.
 */
#include "engine/core/RunContext.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
RunContext* current = nullptr;
}  // namespace

RunContext::RunContext(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {
  assert(!current && "one run at a time");
  ProcessState::ResetAll();
  // Set before the scenes are made, so code that runs while they are built can call Current().
  current = this;
  scenes_ = std::make_unique<SceneSystem>();
}

RunContext::~RunContext() {
  End();
  current = nullptr;
}

void RunContext::End() {
  // Null scenes mark a run already ended, which makes a second call do nothing.
  if (!scenes_) return;
  scenes_.reset();
  ProcessState::ResetAll();
  // Taken out first: a service that asks for another as it goes gets a fresh one.
  auto services = std::move(services_);
  auto made = std::move(servicesMade_);
  services_.clear();
  servicesMade_.clear();
  // Services made in slots 2, 0, 1 are dropped as 1, 0, 2, so a later one can still use an earlier
  // one.
  for (auto slot = made.rbegin(); slot != made.rend(); ++slot) services[*slot].reset();
}

RunContext& RunContext::Current() {
  assert(current && "no run is in progress");
  return *current;
}

bool RunContext::IsMainThread() {
  return current && std::this_thread::get_id() == current->mainThread_;
}

void RunContext::StartComponents() {
  frameCallbacks_.Walk(FrameCallback::Start, &Component::RunStart);
}

void RunContext::ForEachRunningComponent(const std::function<void(Component*)>& call) {
  // Walked by index over counts taken at the start: objects and components added during
  // the walk wait for the next frame, and slots never move within a frame.
  for (Scene* scene : scenes_->AllScenes()) {
    const size_t objectCount = scene->objects_.size();
    for (size_t i = 0; i < objectCount; ++i) {
      GameObject* go = scene->objects_[i].get();
      if (!go || !go->activeInHierarchy() || go->IsDestroyPending()) continue;
      const size_t componentCount = go->components_.size();
      // Activity is tested again each time, since a component's call may deactivate its own
      // object.
      for (size_t j = 0; j < componentCount && go->activeInHierarchy(); ++j) {
        Component* c = go->components_[j].get();
        if (c->enabled() && c->onEnableCalled_ && !c->IsDestroyPending()) Guarded([&] { call(c); });
      }
    }
  }
}

void RunContext::ScheduleDestroy(Object* obj, float delay) {
  if (delay > 0) {
    timedDestroys_.push_back({obj, time_.time + delay});
    return;
  }
  destroyNow_.push_back(obj);
  // A component marked for destroy hosts no more routines.
  if (dynamic_cast<Component*>(obj)) routines_.HostsChanged();
}

void RunContext::ProcessDestroys() {
  for (auto& d : timedDestroys_) {
    if (Object* obj = d.target.get(); obj && time_.time + 1e-6 >= d.due) {
      obj->destroyPending_ = true;
      if (dynamic_cast<Component*>(obj)) routines_.HostsChanged();
      destroyNow_.push_back(obj);
      // An emptied target marks the entry for the erase below, which also drops entries whose
      // object is already gone.
      d.target.reset();
    }
  }
  std::erase_if(timedDestroys_, [](const TimedDestroy& d) { return !d.target; });
  while (!destroyNow_.empty()) {
    // Moved out because DestroyNow may schedule more and grow the vector; the outer loop repeats
    // until nothing is added.
    auto batch = std::move(destroyNow_);
    destroyNow_.clear();
    for (auto& ref : batch)
      if (Object* obj = ref.get()) Guarded([&] { obj->DestroyNow(); });
  }
}

void RunContext::CompactScenes() {
  auto compact = [](Scene* scene) {
    if (!scene->hasEmptySlots_) return;
    std::erase(scene->objects_, nullptr);
    scene->hasEmptySlots_ = false;
  };
  for (auto& scene : scenes_->loaded()) compact(scene.get());
  compact(scenes_->persistent());
}

RunContext::ConstructionScope::ConstructionScope(RunContext& run) : run_(run) {
  ++run_.constructionDepth_;
}

RunContext::ConstructionScope::~ConstructionScope() {
  // An inner scope takes the depth from 2 to 1 and leaves its objects to the outer one.
  if (--run_.constructionDepth_ > 0) return;
  // Taken out first, since waking objects may open new scopes that fill the list again.
  auto built = std::move(run_.constructed_);
  run_.constructed_.clear();
  for (auto& ref : built)
    if (GameObject* go = ref.get()) go->RefreshHierarchyActive();
}

bool RunContext::DeferActivation(GameObject* created) {
  if (constructionDepth_ == 0) return false;
  constructed_.push_back(created);
  return true;
}

}  // namespace engine
