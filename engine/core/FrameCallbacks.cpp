#include "engine/core/FrameCallbacks.h"

#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
constexpr uint64_t kNone = 0;  // no stamp is 0
}  // namespace

FrameCallbackMask FrameCallbacks::Wanted(const Component* c) {
  if (!c->onEnableCalled_ || c->callbacks_ == 0) return 0;
  // Every component with a frame callback goes through Start first, which marks it started.
  if (!c->started_) return Bit(FrameCallback::Start);
  return c->callbacks_ & ~Bit(FrameCallback::Start);
}

bool FrameCallbacks::Runs(const Component* c) {
  return c->enabled() && c->onEnableCalled_ && !c->IsDestroyPending();
}

CallbackRegistry::Key FrameCallbacks::KeyOf(const Component* c) {
  const GameObject* go = c->gameObject_;
  return {go->scene_->walkOrder_, go->stamp_, c->stamp_};
}

void FrameCallbacks::Refresh(Component* c) {
  const FrameCallbackMask wanted = Wanted(c);
  const FrameCallbackMask had = c->registered_;
  if (wanted == had) return;
  const CallbackRegistry::Key key = KeyOf(c);
  for (int i = 0; i < kFrameCallbackCount; ++i) {
    const auto callback = static_cast<FrameCallback>(i);
    const FrameCallbackMask bit = Bit(callback);
    if ((wanted & bit) && !(had & bit)) registry(callback).Add(key, c);
    if (!(wanted & bit) && (had & bit)) registry(callback).Remove(key);
  }
  c->registered_ = wanted;
}

void FrameCallbacks::Forget(Component* c) {
  if (c->registered_ == 0) return;
  const CallbackRegistry::Key key = KeyOf(c);
  for (int i = 0; i < kFrameCallbackCount; ++i) {
    const auto callback = static_cast<FrameCallback>(i);
    if (c->registered_ & Bit(callback)) registry(callback).Remove(key);
  }
  c->registered_ = 0;
}

void FrameCallbacks::Walk(FrameCallback callback, Call call) {
  CallbackRegistry& list = registry(callback);
  const uint64_t begun = clock_;
  uint64_t scene = kNone, object = kNone;
  uint64_t sceneArrival = 0, objectArrival = 0;
  bool skipScene = false, skipObject = false;
  CallbackRegistry::Entry entry;
  list.BeginWalk();
  while (list.Next(entry)) {
    // Components and their objects lie apart in memory: asking early for those a few entries
    // ahead hides most of the wait for them.
    if (Component* soon = list.Ahead(16)) {
      __builtin_prefetch(soon);
      __builtin_prefetch(reinterpret_cast<const char*>(soon) + 64);
    }
    if (Component* sooner = list.Ahead(8)) {
      __builtin_prefetch(sooner->gameObject_);
      __builtin_prefetch(reinterpret_cast<const char*>(sooner->gameObject_) + 64);
    }
    if (entry.key.scene != scene) {
      scene = entry.key.scene;
      sceneArrival = clock_;
      skipScene = scene >= begun && scene != kPersistentScene;
    }
    Component* c = entry.component;
    GameObject* go = c->gameObject_;
    if (entry.key.object != object) {
      object = entry.key.object;
      objectArrival = clock_;
      // Running components imply an active object, so only a destroy mark is left to see.
      skipObject = skipScene || object >= sceneArrival || go->IsDestroyPending();
    }
    if (skipObject || entry.key.component >= objectArrival || !Runs(c)) continue;
    Guarded([&] { (c->*call)(); });
    if (go->stamp_ == object) continue;
    // The object changed scene: its entries moved with it, yet this turn goes on over the
    // components it had on arrival, as long as it stays active. Components are attached in
    // stamp order and deleted only between frames, so those are the ones stamped before.
    // By index: the calls may attach components.
    const auto& components = go->components_;
    size_t i = 0;
    while (i < components.size() && components[i].get() != c) ++i;
    for (++i; i < components.size() && go->activeInHierarchy(); ++i) {
      Component* next = components[i].get();
      if (next->stamp_ >= objectArrival) break;
      if ((Wanted(next) & Bit(callback)) && Runs(next)) Guarded([&] { (next->*call)(); });
    }
  }
  list.EndWalk();
}

size_t FrameCallbacks::registered(FrameCallback callback) const {
  return registries_[static_cast<size_t>(callback)].size();
}

}  // namespace engine
