// The game player: owns one run of the engine (clocks, scenes, routines, input, storage)
// and steps its frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameCallbacks.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

class Component;
class GameObject;
class PrefsStore;
class WebClient;

struct PlayerConfig {
  float frameDelta = 1.0f / 60.0f;
  std::string assetsDir;  // empty: next to the executable, else the source tree's assets/
  std::string dataDir;    // empty: the user's data and cache folders
  uint32_t seed = 0;
  RuntimePlatform platform = RuntimePlatform::Android;
  int asyncLoadFrames = 3;
};

class Player {
 public:
  explicit Player(PlayerConfig config = {});
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  static Player& Current();
  // Whether the caller runs on the frame loop's thread (the one that made the Player).
  static bool IsMainThread();

  // Start-up methods before the first scene, scene 0, start-up methods after it.
  void Boot();
  // One frame: input, finished web requests, Start, fixed steps, Update, routines, animation and
  // sound, LateUpdate, visibility notices, OnGUI, end of frame (end-of-frame routines, deferred
  // destroys, scene loads).
  void Step();
  void Step(float unscaledDelta);
  void RunFor(float seconds);
  // Steps until `done` holds; false when `timeoutSeconds` of frames pass first.
  bool RunUntil(const std::function<bool()>& done, float timeoutSeconds);

  // Input for the next frame.
  void PressKey(KeyCode key);
  void Tap(Vector2 screenPoint);
  void PointerDown(Vector2 screenPoint);
  void PointerUp(Vector2 screenPoint);
  // The pointer moved, held or not (a drag, or a mouse passing over).
  void PointerMove(Vector2 screenPoint);
  // Taps the screen where a world point is drawn: through the camera that draws the top-most
  // collider there (the default layer's camera when there is none); the world point itself while no
  // camera draws it.
  void TapWorld(Vector2 worldPoint);
  // Taps the active object of that name: a UI element at the centre of its screen rectangle,
  // another object where its position is drawn; false when there is none.
  bool TapObject(const std::string& name);
  // Taps a UI element (a button, a toggle...) at the centre of its screen rectangle.
  void Click(Component* uiElement);

  // Application signals, delivered to every active component at once.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  // The quit-time callbacks; runs once.
  void Shutdown();

  TimeState& time() { return time_; }
  InputState& input() { return input_; }
  SceneSystem& scenes() { return *scenes_; }
  FrameCallbacks& frameCallbacks() { return frameCallbacks_; }
  RoutineScheduler& routines() { return routines_; }
  TweenEngine& tweens() { return tweens_; }
  ApplicationState& application() { return application_; }
  ScreenState& screen() { return screen_; }
  std::mt19937& random() { return random_; }
  PrefsStore& prefs();
  WebClient& web() { return *web_; }
  const PlayerConfig& config() const { return config_; }

  void ScheduleDestroy(Object* obj, float delay);
  void CountPrefsSave() { ++prefsSaves_; }
  int prefsSaveCount() const { return prefsSaves_; }

  // Objects made inside a scope wake (Awake, OnEnable) together when the outermost scope
  // ends, as a scene or template does once all of it exists.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Player& player);
    ~ConstructionScope();

   private:
    Player& player_;
  };
  // Whether the object's waking is deferred to the end of the current scope.
  bool DeferActivation(GameObject* created);

 private:
  template <typename F>
  void ForEachRunningComponent(F&& call);
  void ProcessDestroys();
  void CompactScenes();

  PlayerConfig config_;
  std::thread::id mainThread_ = std::this_thread::get_id();
  TimeState time_;
  InputState input_;
  FrameCallbacks frameCallbacks_;  // outlives the scenes, whose components it lists
  std::unique_ptr<SceneSystem> scenes_;
  RoutineScheduler routines_;
  TweenEngine tweens_;
  ApplicationState application_;
  ScreenState screen_;
  std::mt19937 random_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<WebClient> web_;
  int prefsSaves_ = 0;
  bool shutDown_ = false;

  struct TimedDestroy {
    Ref<Object> target;
    double due;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Ref<Object>> destroyNow_;

  int constructionDepth_ = 0;
  std::vector<Ref<GameObject>> constructed_;
};

}  // namespace engine
