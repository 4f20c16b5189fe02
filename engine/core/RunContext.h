// The run in progress as core code sees it: clocks, scenes, frame callbacks, routines,
// application and screen state, the random source, deferred destroys and construction scopes.
// The player makes one for its run and steps it; objects, components, time and scenes find it
// through Current(), so core never builds on the player or the subsystems above it.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameCallbacks.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

class RunContext {
 public:
  // Starts from fresh process state; one run at a time. `assetsDir` is the resource folder.
  explicit RunContext(std::string assetsDir);
  // Ends the run if End has not.
  ~RunContext();
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  // Ends the run in place: scenes go first, then the process state is reset and the services
  // are dropped, latest first. The run stays current meanwhile, since what goes may ask for it.
  void End();

  static RunContext& Current();
  // Whether the caller runs on the frame loop's thread (the one that made the run).
  static bool IsMainThread();

  TimeState& time() { return time_; }
  SceneSystem& scenes() { return *scenes_; }
  FrameCallbacks& frameCallbacks() { return frameCallbacks_; }
  RoutineScheduler& routines() { return routines_; }
  ApplicationState& application() { return application_; }
  ScreenState& screen() { return screen_; }
  std::mt19937& random() { return random_; }
  const std::string& assetsDir() const { return assetsDir_; }

  // A subsystem's own state for this run (its input queue, running tweens, store...), made on
  // first use. The subsystem finds it here without the player, and the run owns it without
  // core knowing its type.
  template <typename T>
  T& Service();

  // Start for the running components that have not started.
  void StartComponents();
  // Every running component, also those no frame callback lists: for the application signals.
  void ForEachRunningComponent(const std::function<void(Component*)>& call);

  void ScheduleDestroy(Object* obj, float delay);
  // Destroys what is due; OnDestroy may destroy more, which goes in the same pass.
  void ProcessDestroys();
  // Drops the slots that destroyed and moved objects left in their scenes.
  void CompactScenes();

  // Objects made inside a scope wake (Awake, OnEnable) together when the outermost scope
  // ends, as a scene or template does once all of it exists.
  class ConstructionScope {
   public:
    explicit ConstructionScope(RunContext& run);
    ~ConstructionScope();

   private:
    RunContext& run_;
  };
  // Whether the object's waking is deferred to the end of the current scope.
  bool DeferActivation(GameObject* created);

 private:
  template <typename T>
  static size_t SlotOf() {
    static const size_t slot = nextSlot_++;
    return slot;
  }
  static inline std::atomic<size_t> nextSlot_ = 0;

  std::string assetsDir_;
  std::thread::id mainThread_ = std::this_thread::get_id();
  TimeState time_;
  FrameCallbacks frameCallbacks_;  // outlives the scenes, whose components it lists
  std::unique_ptr<SceneSystem> scenes_;
  RoutineScheduler routines_;
  ApplicationState application_;
  ScreenState screen_;
  std::mt19937 random_;

  std::vector<std::shared_ptr<void>> services_;  // by slot
  std::vector<size_t> servicesMade_;             // slots in the order they were made

  struct TimedDestroy {
    Ref<Object> target;
    double due;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Ref<Object>> destroyNow_;

  int constructionDepth_ = 0;
  std::vector<Ref<GameObject>> constructed_;
};

template <typename T>
T& RunContext::Service() {
  const size_t slot = SlotOf<T>();
  if (slot >= services_.size()) services_.resize(slot + 1);
  if (!services_[slot]) {
    services_[slot] = std::make_shared<T>();
    servicesMade_.push_back(slot);
  }
  return *static_cast<T*>(services_[slot].get());
}

}  // namespace engine
