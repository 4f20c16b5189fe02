// The game player: owns one run of the engine (its run context, with the clocks, scenes and
// routines, and the subsystems' services: input, tweens, storage, network) and steps its frame
// loop over them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/RunContext.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

class Component;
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

  TimeState& time() { return run_.time(); }
  InputState& input() { return run_.Service<InputState>(); }
  SceneSystem& scenes() { return run_.scenes(); }
  FrameCallbacks& frameCallbacks() { return run_.frameCallbacks(); }
  RoutineScheduler& routines() { return run_.routines(); }
  TweenEngine& tweens() { return run_.Service<TweenEngine>(); }
  ApplicationState& application() { return run_.application(); }
  ScreenState& screen() { return run_.screen(); }
  std::mt19937& random() { return run_.random(); }
  WebClient& web();
  const PlayerConfig& config() const { return config_; }

  // A construction scope of this player's run.
  class ConstructionScope : public RunContext::ConstructionScope {
   public:
    explicit ConstructionScope(Player& player) : RunContext::ConstructionScope(player.run_) {}
  };

 private:
  PlayerConfig config_;
  RunContext run_;
  bool shutDown_ = false;
};

}  // namespace engine
