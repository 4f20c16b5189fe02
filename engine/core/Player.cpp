/*
 * Runs the engine one frame at a time on a single Player, reachable through Current(). The
 * constructor clears process-wide state and builds the services, Boot loads the first scene, and
 * each Step advances the clocks and then calls components, physics, routines and tweens in a fixed
 * order. Input helpers only queue events, which the next Step delivers. Destroy requests likewise
 * collect in lists that are worked off near the end of the frame, after which emptied scene slots
 * are removed.
 */
#include "engine/core/Player.h"

#include <unistd.h>

#include <cassert>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/Startup.h"
#include "engine/net/WebClient.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Player* current = nullptr;

// Fixed steps run while the fixed clock is behind game time; the tolerance absorbs float
// steps so that 0.02 s of game time gives exactly one fixed step.
constexpr double kFixedEpsilon = 1e-6;

std::string ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string FindAssets() {
  std::error_code ec;
  std::string besideExe = ExecutableDir() + "/assets";
  // Checks for Resources inside the folder, so an unrelated folder named assets is passed over.
  // When the executable's path can't be read, the probe is simply "/assets/Resources".
  if (std::filesystem::is_directory(besideExe + "/Resources", ec)) return besideExe;
  return TD_ASSETS_DIR;
}

// A variable that is set but empty counts as unset. With HOME=/h and no XDG_DATA_HOME the data
// folder is /h/.local/share/treasure-dig; without HOME it moves under /tmp.
std::string UserFolder(const char* xdgVar, const char* homeSuffix) {
  if (const char* xdg = std::getenv(xdgVar); xdg && *xdg) return std::string(xdg) + "/treasure-dig";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + homeSuffix + "/treasure-dig";
}

}  // namespace

Player::Player(PlayerConfig config) : config_(std::move(config)) {
  assert(!current && "one Player at a time");
  // Must come before this run builds anything, or the reset would wipe entries of the new run
  // along with the old ones.
  ProcessState::ResetAll();
  current = this;
  if (config_.assetsDir.empty()) config_.assetsDir = FindAssets();
  application_.platform = config_.platform;
  if (config_.dataDir.empty()) {
    application_.persistentDataPath = UserFolder("XDG_DATA_HOME", "/.local/share");
    application_.temporaryCachePath = UserFolder("XDG_CACHE_HOME", "/.cache");
  } else {
    application_.persistentDataPath = config_.dataDir + "/data";
    application_.temporaryCachePath = config_.dataDir + "/cache";
  }
  // Failures land in `ec` and are ignored here, so construction goes on even when a folder can't
  // be made.
  std::error_code ec;
  std::filesystem::create_directories(application_.persistentDataPath, ec);
  std::filesystem::create_directories(application_.temporaryCachePath, ec);
  random_.seed(config_.seed);
  scenes_ = std::make_unique<SceneSystem>();
  scenes_->asyncLoadFrames = config_.asyncLoadFrames;
  web_ = std::make_unique<WebClient>();
}

Player::~Player() {
  // Aborted requests finish while their listeners still exist; the client itself stays so
  // that requests made during teardown fail cleanly.
  web_->Shutdown();
  // Routines and tweens go before the scenes, so none is left that refers to objects being torn
  // down.
  routines_.Clear();
  tweens_.Clear();
  scenes_.reset();
  ProcessState::ResetAll();
  // Prefs and `current` outlast the scenes, because teardown code may still call Player::Current()
  // or prefs().
  prefs_.reset();
  current = nullptr;
}

Player& Player::Current() {
  assert(current && "no Player is running");
  return *current;
}

bool Player::IsMainThread() {
  return current && std::this_thread::get_id() == current->mainThread_;
}

// Constructed on first request, by which time the constructor has settled the data path.
PrefsStore& Player::prefs() {
  if (!prefs_)
    prefs_ = std::make_unique<PrefsStore>(application_.persistentDataPath + "/prefs.sqlite");
  return *prefs_;
}

void Player::Boot() {
  Startup::Run(Startup::BeforeFirstScene);
  std::string first = SceneCatalog::NameAt(0);
  if (first.empty())
    Log::Error("Player: no scene is registered, so there is nothing to load");
  else
    scenes_->LoadNow(first, LoadSceneMode::Single);
  // Runs even when no scene was registered.
  Startup::Run(Startup::AfterFirstScene);
}

template <typename F>
void Player::ForEachRunningComponent(F&& call) {
  // The application signals, which are rare, walk everything; the frame's own callbacks go
  // through frameCallbacks_. Walked by index over counts taken at the start: objects and
  // components added during the walk wait for the next frame, and slots never move within
  // a frame.
  for (Scene* scene : scenes_->AllScenes()) {
    const size_t objectCount = scene->objects_.size();
    for (size_t i = 0; i < objectCount; ++i) {
      // A slot is null when its object was removed earlier; CompactScenes closes such gaps at the
      // end of the frame.
      GameObject* go = scene->objects_[i].get();
      if (!go || !go->activeInHierarchy() || go->IsDestroyPending()) continue;
      const size_t componentCount = go->components_.size();
      // Activity is tested again for each component, because a callback may switch the object off
      // and its remaining components must then be skipped.
      for (size_t j = 0; j < componentCount && go->activeInHierarchy(); ++j) {
        Component* c = go->components_[j].get();
        if (c->enabled() && c->onEnableCalled_ && !c->IsDestroyPending()) Guarded([&] { call(c); });
      }
    }
  }
}

void Player::Step() { Step(config_.frameDelta); }

void Player::Step(float unscaledDelta) {
  TimeState& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = unscaledDelta;
  // Only deltaTime and time follow the time scale: at 0.5, a step of 0.02 moves time by 0.01 but
  // unscaledTime by 0.02.
  t.deltaTime = unscaledDelta * t.timeScale;
  t.unscaledTime += unscaledDelta;
  t.realtime += unscaledDelta;
  t.time += t.deltaTime;

  input_.Deliver();
  web_->Poll();

  frameCallbacks_.Walk(FrameCallback::Start, &Component::RunStart);

  // With a fixed delta of 0.02 and frames of 1/60 s, the first frame runs no fixed step (0.02 >
  // 0.0167) and the second runs one (0.02 <= 0.0333). A single frame of 0.1 s runs five, and a
  // time scale of 0 runs none.
  while (t.fixedTime + t.fixedDeltaTime <= t.time + kFixedEpsilon) {
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedTimeStep = true;
    frameCallbacks_.Walk(FrameCallback::FixedUpdate, &Component::FixedUpdate);
    Physics2D::Simulate();
    // Resumed after the simulation, so these routines see the positions it has just produced.
    routines_.ResumeFixedWaits();
    t.inFixedTimeStep = false;
  }
  Physics2D::SendMouseDown(input_);

  frameCallbacks_.Walk(FrameCallback::Update, &Component::Update);
  routines_.ResumeUpdateWaits();
  tweens_.Advance(t.deltaTime, t.unscaledDeltaTime);
  SkeletonAnimation::AdvanceAll(t.deltaTime);
  // Sound runs on real time: a time scale of 0 does not hold it.
  AudioSource::AdvanceAll(t.unscaledDeltaTime);
  // Comes after routines, tweens and skeletons, so a LateUpdate that follows another object reads
  // where it ended up this frame.
  frameCallbacks_.Walk(FrameCallback::LateUpdate, &Component::LateUpdate);
  SpriteRenderer::SendVisibilityChanges();
  GUI::BeginFrame();
  frameCallbacks_.Walk(FrameCallback::OnGUI, &Component::OnGUI);

  routines_.ResumeEndOfFrameWaits();
  ProcessDestroys();
  scenes_->AdvanceLoads();
  // A second pass, so that objects marked for destruction while scenes were loading don't last
  // into the next frame.
  ProcessDestroys();
  // Compacting shifts slots, so it waits until no walk by index is under way.
  CompactScenes();
}

void Player::RunFor(float seconds) {
  // The small slack keeps rounding in the summed time from adding an extra frame. Unscaled time
  // lets the loop end at a time scale of 0, but the configured frame delta must be above 0.
  const double end = time_.unscaledTime + seconds - 1e-6;
  while (time_.unscaledTime < end) Step();
}

bool Player::RunUntil(const std::function<bool()>& done, float timeoutSeconds) {
  const double end = time_.unscaledTime + timeoutSeconds;
  // Tested before the time limit, so a condition that already holds costs no frame, and one met on
  // the last frame still counts.
  while (!done()) {
    if (time_.unscaledTime >= end) return false;
    Step();
  }
  return true;
}

void Player::PressKey(KeyCode key) {
  input_.Queue({InputEvent::Kind::KeyDown, key, {}});
  input_.Queue({InputEvent::Kind::KeyUp, key, {}});
}

void Player::Tap(Vector2 p) {
  PointerDown(p);
  PointerUp(p);
}
void Player::PointerDown(Vector2 p) {
  input_.Queue({InputEvent::Kind::PointerDown, KeyCode::None, p});
}
void Player::PointerUp(Vector2 p) { input_.Queue({InputEvent::Kind::PointerUp, KeyCode::None, p}); }
void Player::PointerMove(Vector2 p) {
  input_.Queue({InputEvent::Kind::PointerMove, KeyCode::None, p});
}

void Player::TapWorld(Vector2 worldPoint) {
  const Collider2D* there = Physics2D::OverlapPoint(worldPoint);
  const Camera* camera = Camera::Drawing(there ? there->gameObject()->layer : 0);
  Tap(camera ? camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0}).xy() : worldPoint);
}

bool Player::TapObject(const std::string& name) {
  GameObject* go = GameObject::Find(name);
  if (!go) return false;
  // The kind of transform decides: a RectTransform means a UI element laid out on a canvas,
  // anything else is tapped through a camera.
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
  ForEachRunningComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Player::SendApplicationFocus(bool focused) {
  ForEachRunningComponent([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Player::Shutdown() {
  if (shutDown_) return;
  // Set before the callbacks run, so an OnApplicationQuit that calls Shutdown again returns at
  // once. The destructor sends no quit signal itself.
  shutDown_ = true;
  ForEachRunningComponent([](Component* c) { c->OnApplicationQuit(); });
}

void Player::ScheduleDestroy(Object* obj, float delay) {
  if (delay > 0) {
    // Due in scaled game time, so a time scale of 0 holds the destroy back.
    timedDestroys_.push_back({obj, time_.time + delay});
    return;
  }
  destroyNow_.push_back(obj);
  // A component marked for destroy hosts no more routines.
  if (dynamic_cast<Component*>(obj)) routines_.HostsChanged();
}

void Player::ProcessDestroys() {
  for (auto& d : timedDestroys_) {
    if (Object* obj = d.target.get(); obj && time_.time + 1e-6 >= d.due) {
      obj->destroyPending_ = true;
      if (dynamic_cast<Component*>(obj)) routines_.HostsChanged();
      destroyNow_.push_back(obj);
      // Emptying the target marks the entry as spent; the erase below drops it together with
      // entries whose object has already gone.
      d.target.reset();
    }
  }
  std::erase_if(timedDestroys_, [](const TimedDestroy& d) { return !d.target; });
  // OnDestroy may destroy more; those go in the same pass.
  while (!destroyNow_.empty()) {
    // The list is moved out first, since DestroyNow may append to destroyNow_ while the batch is
    // walked. Each Ref is read only at its turn, because an earlier removal in the batch may have
    // deleted its object.
    auto batch = std::move(destroyNow_);
    destroyNow_.clear();
    for (auto& ref : batch)
      if (Object* obj = ref.get()) Guarded([&] { obj->DestroyNow(); });
  }
}

void Player::CompactScenes() {
  auto compact = [](Scene* scene) {
    // The flag spares scenes that lost nothing a scan of all their slots.
    if (!scene->hasEmptySlots_) return;
    std::erase(scene->objects_, nullptr);
    scene->hasEmptySlots_ = false;
  };
  for (auto& scene : scenes_->loaded()) compact(scene.get());
  compact(scenes_->persistent());
}

Player::ConstructionScope::ConstructionScope(Player& player) : player_(player) {
  ++player_.constructionDepth_;
}

Player::ConstructionScope::~ConstructionScope() {
  // Scopes nest: a template built during a scene load takes the depth 1, 2, 1, 0, and only the
  // step to 0 wakes anything.
  if (--player_.constructionDepth_ > 0) return;
  // Taken out before waking, because an Awake may open a scope of its own and add to constructed_.
  // Objects wake in the order they were made, and those deleted meanwhile read as null.
  auto built = std::move(player_.constructed_);
  player_.constructed_.clear();
  for (auto& ref : built)
    if (GameObject* go = ref.get()) go->RefreshHierarchyActive();
}

// False means no scope is open and nothing was queued, so waking the object is left to the caller.
bool Player::DeferActivation(GameObject* created) {
  if (constructionDepth_ == 0) return false;
  constructed_.push_back(created);
  return true;
}

}  // namespace engine
