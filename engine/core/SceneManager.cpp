/*
 * Owns the loaded scenes of a Player and changes them through immediate loads, queued loads and a
 * list of asynchronous operations. Requests are checked against the catalog or the loaded scenes
 * when made, then wait until AdvanceLoads carries them out, so scenes are not torn down in the
 * middle of the code that asked. LoadNow does the actual work of a load: unload, build, activate,
 * then notify. The static facade at the end forwards to the SceneSystem of the current Player.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Player.h"
#include "engine/core/SceneCatalog.h"

namespace engine {

namespace {
void LogNotInBuild(const std::string& name) {
  Log::Error("Scene '" + name +
             "' couldn't be loaded because it has not been added to the build settings or the "
             "scene catalog");
}
}  // namespace

SceneSystem::SceneSystem() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, 0)) {
  persistent_->walkOrder_ = FrameCallbacks::kPersistentScene;
  // Until the first scene loads, objects go to an untitled scene that the first single
  // load replaces.
  active_ = AddScene("", -1);
}

// The persistent scene goes last, so its objects are still there while those of the other scenes
// are told of their destruction.
SceneSystem::~SceneSystem() {
  for (auto& scene : scenes_) Unload(scene.get());
  Unload(persistent_.get());
}

std::vector<Scene*> SceneSystem::AllScenes() const {
  std::vector<Scene*> all;
  all.reserve(scenes_.size() + 1);
  for (auto& s : scenes_) all.push_back(s.get());
  all.push_back(persistent_.get());
  return all;
}

// Handles count up from 1, as the persistent scene holds 0. The stamp gives the scene its place in
// the walk order.
Scene* SceneSystem::AddScene(const std::string& name, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(name, buildIndex, nextHandle_++));
  Scene* scene = scenes_.back().get();
  scene->walkOrder_ = Player::Current().frameCallbacks().NextStamp();
  return scene;
}

// Additive loads can bring in the same name twice; the scene loaded first is then the one found.
// The persistent scene is not searched.
Scene* SceneSystem::Find(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void SceneSystem::Unload(Scene* scene) {
  // Every object hears OnDisable and OnDestroy before any is deleted, so OnDestroy can
  // still reach its neighbours.
  scene->loaded_ = false;
  // Walks by index and reads the size again on each pass, because a callback may add objects and
  // so reallocate the vector. Objects added that way are notified too.
  for (size_t i = 0; i < scene->objects_.size(); ++i) {
    if (GameObject* go = scene->objects_[i].get()) go->NotifyDestroyed();
  }
  scene->objects_.clear();
}

// Events come in a fixed order: sceneUnloaded for the old scenes, activeSceneChanged, then
// sceneLoaded once the builder has run. An unknown name returns null before anything is unloaded.
Scene* SceneSystem::LoadNow(const std::string& name, LoadSceneMode mode) {
  const SceneCatalog::Builder* builder = SceneCatalog::Find(name);
  if (!builder) {
    LogNotInBuild(name);
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    // Names are copied because the scenes are freed before the events are raised. Listeners
    // therefore see no loaded and no active scene.
    std::vector<std::string> unloaded;
    for (auto& s : scenes_) {
      Unload(s.get());
      unloaded.push_back(s->name());
    }
    scenes_.clear();
    active_ = nullptr;
    for (auto& n : unloaded) sceneUnloaded.Raise(n);
  }
  Scene* scene = AddScene(name, SceneCatalog::IndexOf(name));
  // While this is set, creationTarget returns the new scene, so objects made by the builder land
  // there even when an additive load leaves another scene active.
  building_ = scene;
  {
    Player::ConstructionScope building(Player::Current());
    (*builder)(*scene);
  }
  building_ = nullptr;
  // An additive load also takes over when no scene is active, as after the last one was unloaded.
  // After a single load the previous scene passed to listeners is null, since active_ was cleared
  // above.
  if (mode == LoadSceneMode::Single || !active_) SetActiveAndNotify(scene);
  sceneLoaded.Raise(scene, mode);
  return scene;
}

// Checking the name here puts the error line at the time of the call rather than at the end of the
// frame.
void SceneSystem::QueueLoad(const std::string& name, LoadSceneMode mode) {
  if (!SceneCatalog::Find(name)) {
    LogNotInBuild(name);
    return;
  }
  queued_.emplace_back(name, mode);
}

std::shared_ptr<AsyncOperation> SceneSystem::QueueLoadAsync(const std::string& name,
                                                            LoadSceneMode mode) {
  if (!SceneCatalog::Find(name)) {
    LogNotInBuild(name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  async_.push_back({name, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::QueueUnloadAsync(const std::string& name) {
  if (!Find(name)) {
    Log::Error("Scene to unload is invalid: " + name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // The mode is only a filler for an unload; the final true is what makes AdvanceLoads take the
  // unload branch.
  async_.push_back({name, LoadSceneMode::Additive, op, 0, true});
  return op;
}

Scene* SceneSystem::Create(const std::string& name) {
  if (Find(name)) {
    Log::Error("Unable to create scene '" + name + "': a scene of that name is already loaded");
    return nullptr;
  }
  return AddScene(name, -1);
}

// Returns true without raising an event when the scene is already active. The persistent scene can
// never become active.
bool SceneSystem::SetActive(Scene* scene) {
  if (!scene || !scene->isLoaded() || scene == persistent_.get()) return false;
  if (scene != active_) SetActiveAndNotify(scene);
  return true;
}

// active_ changes before the event, so a listener that asks for the active scene gets the new one.
void SceneSystem::SetActiveAndNotify(Scene* scene) {
  Scene* previous = active_;
  active_ = scene;
  activeSceneChanged.Raise(previous, scene);
}

void SceneSystem::AdvanceLoads() {
  // Taking the list first lets a listener or builder queue another load without disturbing this
  // loop; that load waits for the next call.
  auto queued = std::move(queued_);
  queued_.clear();
  for (auto& [name, mode] : queued) LoadNow(name, mode);

  // One operation at a time, in request order, as a loading thread would take them.
  if (async_.empty()) return;
  AsyncLoad& load = async_.front();
  if (load.unload) {
    // The scene may have gone since the request, for example through a single load. The operation
    // then finishes without a sceneUnloaded event.
    if (Scene* scene = Find(load.name)) {
      bool wasActive = scene == active_;
      Unload(scene);
      std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
      if (wasActive) {
        // The first remaining scene becomes active. With none left, active_ stays null until a
        // later load or SetActive fills it.
        active_ = nullptr;
        if (!scenes_.empty()) SetActiveAndNotify(scenes_.front().get());
      }
      sceneUnloaded.Raise(load.name);
    }
    auto op = load.op;
    async_.erase(async_.begin());
    op->Finish();
    return;
  }
  load.frames++;
  // With asyncLoadFrames at 3, progress goes 0.3, 0.6, 0.9. The cap holds it at 0.9 while
  // activation is withheld, and the max avoids dividing by zero.
  load.op->SetProgress(std::min(0.9f, 0.9f * load.frames / std::max(1, asyncLoadFrames)));
  // An operation that withholds activation stays at the front, so the loads and unloads behind it
  // wait as well.
  if (load.frames < asyncLoadFrames || !load.op->allowSceneActivation) return;
  // Moved out before the erase, which would end the reference. LoadNow may then add to async_
  // through its callbacks without harm to this entry.
  AsyncLoad done = std::move(load);
  async_.erase(async_.begin());
  LoadNow(done.name, done.mode);
  done.op->Finish();
}

// The static facade.

namespace {
SceneSystem& S() { return Player::Current().scenes(); }
}  // namespace

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  S().QueueLoad(name, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  std::string name = SceneCatalog::NameAt(buildIndex);
  if (name.empty()) {
    Log::Error("Cannot load scene: invalid build index " + std::to_string(buildIndex));
    return;
  }
  S().QueueLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
  return S().QueueLoadAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return S().QueueUnloadAsync(name);
}

Scene* SceneManager::CreateScene(const std::string& name) { return S().Create(name); }

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene* scene) {
  // A child is refused because it belongs to its parent's hierarchy; detach it first.
  if (!go || !scene || !scene->isLoaded() || go->ParentObject()) {
    Log::Error("MoveGameObjectToScene needs a root object and a loaded scene");
    return;
  }
  go->MoveToScene(scene);
}
Scene* SceneManager::GetActiveScene() { return S().active(); }
bool SceneManager::SetActiveScene(Scene* scene) { return S().SetActive(scene); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return S().Find(name); }
// Counts the untitled starting scene while it exists, but not the persistent one.
int SceneManager::sceneCount() { return static_cast<int>(S().loaded().size()); }
Scene* SceneManager::GetSceneAt(int index) {
  auto& loaded = S().loaded();
  return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[index].get() : nullptr;
}
// Tells whether the name is in the catalog, not whether the scene is loaded.
bool SceneManager::CanLoad(const std::string& name) { return SceneCatalog::Find(name) != nullptr; }
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return S().activeSceneChanged; }
Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return S().sceneLoaded; }
Event<const std::string&>& SceneManager::sceneUnloaded() { return S().sceneUnloaded; }

}  // namespace engine
