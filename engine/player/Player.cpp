/*
 * Drives one run of the engine: the constructor settles the folders and sets up the run context,
 * Boot loads the first scene, and each Step moves the clocks by a given delta and then passes
 * control through the subsystems in a fixed order. The input calls queue events, so a press or tap
 * waits for the next Step to deliver it. RunFor and RunUntil are loops over Step. One Player
 * exists at a time, held in `current` from construction until its run has ended, so code called
 * during a frame or during teardown can reach it through Current.
 */
#include "engine/player/Player.h"

#include <unistd.h>

#include <cassert>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/Startup.h"
#include "engine/net/WebClient.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Player* current = nullptr;

// Fixed steps run while the fixed clock is behind game time; the tolerance absorbs float
// steps so that 0.02 s of game time gives exactly one fixed step.
constexpr double kFixedEpsilon = 1e-6;

// Reads the link Linux keeps to the running program. On failure the empty result makes FindAssets
// look under /assets.
std::string ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string FindAssets() {
  std::error_code ec;
  std::string besideExe = ExecutableDir() + "/assets";
  if (std::filesystem::is_directory(besideExe + "/Resources", ec)) return besideExe;
  return TD_ASSETS_DIR;
}

// An empty variable counts as unset. With XDG_CACHE_HOME unset and HOME at /home/u, the cache
// folder is /home/u/.cache/treasure-dig; without HOME it goes under /tmp.
std::string UserFolder(const char* xdgVar, const char* homeSuffix) {
  if (const char* xdg = std::getenv(xdgVar); xdg && *xdg) return std::string(xdg) + "/treasure-dig";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + homeSuffix + "/treasure-dig";
}

PlayerConfig WithAssets(PlayerConfig config) {
  if (config.assetsDir.empty()) config.assetsDir = FindAssets();
  return config;
}

}  // namespace

// config_ is declared before run_, so the assets folder is already filled in when run_ is built
// from it; swapping the two members would break that.
Player::Player(PlayerConfig config)
    : config_(WithAssets(std::move(config))), run_(config_.assetsDir) {
  assert(!current && "one Player at a time");
  current = this;
  ApplicationState& application = run_.application();
  application.platform = config_.platform;
  if (config_.dataDir.empty()) {
    application.persistentDataPath = UserFolder("XDG_DATA_HOME", "/.local/share");
    application.temporaryCachePath = UserFolder("XDG_CACHE_HOME", "/.cache");
  } else {
    application.persistentDataPath = config_.dataDir + "/data";
    application.temporaryCachePath = config_.dataDir + "/cache";
  }
  std::error_code ec;
  std::filesystem::create_directories(application.persistentDataPath, ec);
  std::filesystem::create_directories(application.temporaryCachePath, ec);
  run_.random().seed(config_.seed);
  run_.scenes().asyncLoadFrames = config_.asyncLoadFrames;
  web();  // made first, so that it is dropped last
}

Player::~Player() {
  // Aborted requests finish while their listeners still exist; the client itself stays so
  // that requests made during teardown fail cleanly.
  web().Shutdown();
  run_.routines().Clear();
  tweens().Clear();
  // Ended before the player lets go of it: what goes with it may still ask for the player.
  run_.End();
  current = nullptr;
}

Player& Player::Current() {
  assert(current && "no Player is running");
  return *current;
}

bool Player::IsMainThread() { return RunContext::IsMainThread(); }

WebClient& Player::web() { return run_.Service<WebClient>(); }

void Player::Boot() {
  Startup::Run(Startup::BeforeFirstScene);
  std::string first = SceneCatalog::NameAt(0);
  if (first.empty())
    Log::Error("Player: no scene is registered, so there is nothing to load");
  else
    scenes().LoadNow(first, LoadSceneMode::Single);
  // Reached even when no scene was registered, so these methods cannot count on one being loaded.
  Startup::Run(Startup::AfterFirstScene);
}

void Player::Step() { Step(config_.frameDelta); }

void Player::Step(float unscaledDelta) {
  TimeState& t = run_.time();
  InputState& in = input();
  FrameCallbacks& callbacks = run_.frameCallbacks();
  RoutineScheduler& waits = run_.routines();
  // Time moves here by the delta passed in, not by the system's clock. A timeScale of 0 holds
  // t.time, and with it the fixed steps, while Update still runs with a deltaTime of 0.
  t.frameCount++;
  t.unscaledDeltaTime = unscaledDelta;
  t.deltaTime = unscaledDelta * t.timeScale;
  t.unscaledTime += unscaledDelta;
  t.realtime += unscaledDelta;
  t.time += t.deltaTime;

  in.Deliver();
  web().Poll();

  run_.StartComponents();

  // What is left over stays for later frames. From zero with fixed steps of 0.02 s, a frame of
  // 0.05 s runs two steps (to 0.04) and the next one three (to 0.10). FixedUpdate goes before
  // Simulate, so a body move queued in it lands in the same step.
  while (t.fixedTime + t.fixedDeltaTime <= t.time + kFixedEpsilon) {
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedTimeStep = true;
    callbacks.Walk(FrameCallback::FixedUpdate, &Component::FixedUpdate);
    Physics2D::Simulate();
    waits.ResumeFixedWaits();
    t.inFixedTimeStep = false;
  }
  Physics2D::SendMouseDown(in);

  callbacks.Walk(FrameCallback::Update, &Component::Update);
  waits.ResumeUpdateWaits();
  tweens().Advance(t.deltaTime, t.unscaledDeltaTime);
  SkeletonAnimation::AdvanceAll(t.deltaTime);
  // Sound runs on real time: a time scale of 0 does not hold it.
  AudioSource::AdvanceAll(t.unscaledDeltaTime);
  callbacks.Walk(FrameCallback::LateUpdate, &Component::LateUpdate);
  SpriteRenderer::SendVisibilityChanges();
  GUI::BeginFrame();
  callbacks.Walk(FrameCallback::OnGUI, &Component::OnGUI);

  waits.ResumeEndOfFrameWaits();
  // Runs on both sides of AdvanceLoads: first for the destroys asked for during the frame, then
  // for those that come up while scenes load, so that they do not wait for another frame.
  run_.ProcessDestroys();
  run_.scenes().AdvanceLoads();
  run_.ProcessDestroys();
  run_.CompactScenes();
}

void Player::RunFor(float seconds) {
  // The small allowance keeps rounding in the summed deltas from adding a frame. With frames of
  // 0.02 s, a run of 0.05 s takes three frames and stops at 0.06. frameDelta must be positive for
  // the clock to reach the end.
  const double end = time().unscaledTime + seconds - 1e-6;
  while (time().unscaledTime < end) Step();
}

bool Player::RunUntil(const std::function<bool()>& done, float timeoutSeconds) {
  const double end = time().unscaledTime + timeoutSeconds;
  // The condition is tested before the time, so one met by the last frame still returns true, and
  // a timeout of 0 tests it once without stepping.
  while (!done()) {
    if (time().unscaledTime >= end) return false;
    Step();
  }
  return true;
}

void Player::PressKey(KeyCode key) {
  input().Queue({InputEvent::Kind::KeyDown, key, {}});
  input().Queue({InputEvent::Kind::KeyUp, key, {}});
}

void Player::Tap(Vector2 p) {
  PointerDown(p);
  PointerUp(p);
}
void Player::PointerDown(Vector2 p) {
  input().Queue({InputEvent::Kind::PointerDown, KeyCode::None, p});
}
void Player::PointerUp(Vector2 p) {
  input().Queue({InputEvent::Kind::PointerUp, KeyCode::None, p});
}
void Player::PointerMove(Vector2 p) {
  input().Queue({InputEvent::Kind::PointerMove, KeyCode::None, p});
}

void Player::TapWorld(Vector2 worldPoint) {
  const Collider2D* there = Physics2D::OverlapPoint(worldPoint);
  const Camera* camera = Camera::Drawing(there ? there->gameObject()->layer : 0);
  Tap(camera ? camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0}).xy() : worldPoint);
}

bool Player::TapObject(const std::string& name) {
  GameObject* go = GameObject::Find(name);
  if (!go) return false;
  if (dynamic_cast<RectTransform*>(go->transform()))
    Click(go->transform());
  else
    TapWorld(go->transform()->position().xy());
  return true;
}

void Player::Click(Component* uiElement) {
  auto* rect = uiElement ? dynamic_cast<RectTransform*>(uiElement->transform()) : nullptr;
  assert(rect && "Click takes a UI element");
  // Layouts first, so the point is where the element is drawn.
  Canvas::ForceUpdateCanvases();
  Tap(rect->screenRect().center());
}

void Player::SendApplicationPause(bool paused) {
  run_.ForEachRunningComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Player::SendApplicationFocus(bool focused) {
  run_.ForEachRunningComponent([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Player::Shutdown() {
  if (shutDown_) return;
  // Set before the callbacks, so one that calls Shutdown again returns at once.
  shutDown_ = true;
  run_.ForEachRunningComponent([](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
