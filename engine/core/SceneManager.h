// Loading and unloading scenes by name, single or additive, at once or over frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// The scenes of one Player: loaded scenes, the active one and the persistent one.
class SceneSystem {
 public:
  SceneSystem();
  ~SceneSystem();

  Scene* active() const { return active_; }
  Scene* persistent() const { return persistent_.get(); }
  // Where new objects go: the scene being built, else the active scene.
  Scene* creationTarget() const { return building_ ? building_ : active_; }
  const std::vector<std::unique_ptr<Scene>>& loaded() const { return scenes_; }
  // Loaded scenes followed by the persistent scene: everything the frame loop walks.
  std::vector<Scene*> AllScenes() const;

  Scene* LoadNow(const std::string& name, LoadSceneMode mode);
  void QueueLoad(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> QueueLoadAsync(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> QueueUnloadAsync(const std::string& name);
  Scene* Create(const std::string& name);
  bool SetActive(Scene* scene);
  Scene* Find(const std::string& name) const;

  // End of frame: queued loads run, asynchronous loads advance and activate when done.
  void AdvanceLoads();
  // Frames an asynchronous load takes before it may activate.
  int asyncLoadFrames = 3;

  Event<Scene*, Scene*> activeSceneChanged;  // previous (none once unloaded), next
  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

 private:
  struct AsyncLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    int frames = 0;
    bool unload = false;
  };
  // A new loaded scene, walked after those loaded before it.
  Scene* AddScene(const std::string& name, int buildIndex);
  void Unload(Scene* scene);
  void SetActiveAndNotify(Scene* scene);

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<std::pair<std::string, LoadSceneMode>> queued_;
  std::vector<AsyncLoad> async_;
  int nextHandle_ = 1;
};

// The static entry that system code uses.
class SceneManager {
 public:
  // Loads at the end of the current frame.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (and an error line) when the scene is not in the build.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(
      const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  static Scene* CreateScene(const std::string& name);
  // Moves a root object, with its children, into another loaded scene.
  static void MoveGameObjectToScene(GameObject* go, Scene* scene);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static bool CanLoad(const std::string& name);
  static Event<Scene*, Scene*>& activeSceneChanged();
  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<const std::string&>& sceneUnloaded();
};

}  // namespace engine
