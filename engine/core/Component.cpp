/*
 * Runs a component's life from waking to destruction, along with its coroutines and its calls by
 * method name. Changes of the enabled flag go through RefreshActivation, which compares the wanted
 * state with onEnableCalled_ and runs only the callbacks that are due. The Player's frame
 * callbacks are refreshed before OnEnable, OnDisable or Start is called. Delayed calls by name are
 * coroutines of the component itself, so stopping all its coroutines ends them too.
 */
#include "engine/core/Component.h"

#include <map>
#include <typeinfo>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Player.h"

namespace engine {

// Made by the first RegisterMethod. The multimap allows one method several pending calls at once.
struct Component::NamedCalls {
  std::map<std::string, std::function<void()>> methods;
  std::multimap<std::string, Coroutine> invokes;
};

Component::Component() = default;

Component::~Component() {
  // Deleted while still listed: woken on an object that was already being torn down.
  if (registered_) Player::Current().frameCallbacks().Forget(this);
  if (startedRoutines_) Player::Current().routines().HostsChanged();
}

Transform* Component::transform() const { return gameObject_->transform(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshActivation();
}

// False during Awake, when onEnableCalled_ is not yet set, but already true inside OnEnable,
// because SetRunning comes first.
bool Component::isActiveAndEnabled() const {
  return enabled_ && onEnableCalled_ && gameObject_->activeInHierarchy();
}

// Repeating this call is harmless: when the flags already agree, no callback runs. Awake needs
// only an active object, so a disabled component is woken too, without OnEnable.
void Component::RefreshActivation() {
  if (IsDestroyPending()) return;
  if (!gameObject_->activeInHierarchy()) {
    if (onEnableCalled_) {
      SetRunning(false);
      Guarded([this] { OnDisable(); });
    }
    return;
  }
  if (!awoken_) {
    // Set before Awake runs, so that a refresh from inside it, through set_enabled for example,
    // does not wake the component twice.
    awoken_ = true;
    Guarded([this] { Awake(); });
  }
  // Awake may have disabled, deactivated or destroyed it.
  bool shouldBeEnabled = enabled_ && gameObject_->activeInHierarchy() && !IsDestroyPending();
  // If Awake switched the component off and on again, the nested refresh has already run OnEnable;
  // the flag stops a second call here.
  if (shouldBeEnabled && !onEnableCalled_) {
    SetRunning(true);
    Guarded([this] { OnEnable(); });
  } else if (!shouldBeEnabled && onEnableCalled_) {
    SetRunning(false);
    Guarded([this] { OnDisable(); });
  }
}

// The flag changes before Refresh, so whatever reads the component there finds the new state.
void Component::SetRunning(bool running) {
  onEnableCalled_ = running;
  Player::Current().frameCallbacks().Refresh(this);
}

void Component::RunStart() {
  started_ = true;
  Player::Current().frameCallbacks().Refresh(this);
  Start();
}

// The flags are copied first because the steps below clear them; with both cleared, a second call
// runs neither callback. A component that never woke gets no OnDestroy. Coroutines are stopped
// last, which also catches those started by OnDisable or OnDestroy.
void Component::NotifyDestroyed() {
  bool wasEnabled = onEnableCalled_;
  bool wasAwake = awoken_;
  if (wasEnabled) SetRunning(false);
  awoken_ = false;
  if (wasEnabled) Guarded([this] { OnDisable(); });
  if (wasAwake) Guarded([this] { OnDestroy(); });
  if (startedRoutines_) Player::Current().routines().StopAll(this);
}

void Component::DestroyNow() {
  if (this == static_cast<Component*>(gameObject_->transform())) {
    Log::Error("Can't destroy Transform component of '" + gameObject_->name() +
               "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
    return;
  }
  NotifyDestroyed();
  // The search comes after the callbacks, since these may change the object's component list and
  // invalidate an iterator taken earlier.
  auto& list = gameObject_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      list.erase(it);  // deletes this
      return;
    }
  }
}

Coroutine Component::StartCoroutine(Routine routine) {
  return StartCoroutine(std::make_shared<Routine>(std::move(routine)));
}

Coroutine Component::StartCoroutine(std::shared_ptr<IEnumerator> routine) {
  startedRoutines_ = true;
  return Player::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) { Player::Current().routines().Stop(routine); }

void Component::StopCoroutine(const IEnumerator* routine) {
  Player::Current().routines().Stop(this, routine);
}

void Component::StopAllCoroutines() { Player::Current().routines().StopAll(this); }

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
  if (!namedCalls_) namedCalls_ = std::make_unique<NamedCalls>();
  namedCalls_->methods[name] = std::move(method);
}

// A negative rate means a single call.
void Component::Invoke(const std::string& method, float delay) {
  InvokeRepeating(method, delay, -1.0f);
}

// A delay of 2 and a rate of 0.5 call the method after about 2, 2.5 and 3 seconds and so on, until
// cancelled. The method must have been registered beforehand.
void Component::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
  if (!namedCalls_ || !namedCalls_->methods.count(method)) {
    Log::Error("Trying to Invoke method: " + gameObject_->name() + "." + method +
               " couldn't be called.");
    return;
  }
  auto& invokes = namedCalls_->invokes;
  // Finished calls stay in the table until this sweep or a cancel, which is why IsInvoking also
  // asks IsRunning.
  std::erase_if(invokes, [](const auto& entry) { return !entry.second.IsRunning(); });
  invokes.emplace(method, StartCoroutine(InvokeLater(method, delay, repeatRate)));
}

// Takes the name by value because the coroutine outlives the caller's string. The method is looked
// up at each firing, so registering the name again takes effect from the next call on.
Routine Component::InvokeLater(std::string method, float delay, float repeatRate) {
  co_yield WaitForSeconds(delay);
  while (true) {
    auto it = namedCalls_->methods.find(method);
    if (it != namedCalls_->methods.end()) it->second();
    if (repeatRate < 0) co_return;
    co_yield WaitForSeconds(repeatRate);
  }
}

void Component::CancelInvoke() {
  if (!namedCalls_) return;
  for (auto& [name, routine] : namedCalls_->invokes) StopCoroutine(routine);
  namedCalls_->invokes.clear();
}

void Component::CancelInvoke(const std::string& method) {
  if (!namedCalls_) return;
  auto& invokes = namedCalls_->invokes;
  auto [begin, end] = invokes.equal_range(method);
  for (auto it = begin; it != end; ++it) StopCoroutine(it->second);
  invokes.erase(begin, end);
}

bool Component::IsInvoking(const std::string& method) const {
  if (!namedCalls_) return false;
  auto [begin, end] = namedCalls_->invokes.equal_range(method);
  for (auto it = begin; it != end; ++it)
    if (it->second.IsRunning()) return true;
  return false;
}

// False means that no method has this name. The call is immediate and does not depend on the
// component being enabled.
bool Component::SendMessage(const std::string& method) {
  if (!namedCalls_) return false;
  auto it = namedCalls_->methods.find(method);
  if (it == namedCalls_->methods.end()) return false;
  it->second();
  return true;
}

}  // namespace engine
