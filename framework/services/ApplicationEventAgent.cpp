// Relays application signals and saves preferences on quit.
#include "framework/services/ApplicationEventAgent.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/services/SafeEvent.h"

namespace Kelvo {

namespace {
// The events live outside the agent, so subscriptions do not depend on the life of one agent
// instance. Each pointer is null at first, hence the checks before Invoke.
std::shared_ptr<SafeEvent<bool>> applicationPause;
std::shared_ptr<SafeEvent<bool>> applicationFocus;
std::shared_ptr<SafeEvent<>> applicationQuit;

engine::ProcessState::Entry reset([] {
  applicationPause.reset();
  applicationFocus.reset();
  applicationQuit.reset();
});

// A reference parameter makes decltype yield a reference type, which has to be stripped before
// element_type can be named.
template <auto& event>
using CallOf = typename std::remove_reference_t<decltype(event)>::element_type::Call;

// The event is a template argument because EventAccessor stores plain function pointers, which
// cannot carry a captured event.
template <auto& event>
void Subscribe(CallOf<event> call) {
  // Without an agent in place no component would receive the engine's signals and pass them on.
  ApplicationEventAgent::CheckAgent();
  event = event + std::move(call);
}

template <auto& event>
void Unsubscribe(const CallOf<event>& call) {
  event = event - call;
}
}  // namespace

const EventAccessor<bool> ApplicationEventAgent::OnPause{&Subscribe<applicationPause>,
                                                         &Unsubscribe<applicationPause>};
const EventAccessor<bool> ApplicationEventAgent::OnFocus{&Subscribe<applicationFocus>,
                                                         &Unsubscribe<applicationFocus>};
const EventAccessor<> ApplicationEventAgent::OnQuit{&Subscribe<applicationQuit>,
                                                    &Unsubscribe<applicationQuit>};

void ApplicationEventAgent::OnApplicationPause(bool paused) {
  if (applicationPause) applicationPause->Invoke(paused);
}

void ApplicationEventAgent::OnApplicationFocus(bool focused) {
  if (applicationFocus) applicationFocus->Invoke(focused);
}

void ApplicationEventAgent::OnApplicationQuit() {
  // Listeners run before the save, so preferences they set while quitting are still written.
  if (applicationQuit) applicationQuit->Invoke();
  engine::PlayerPrefs::Save();
}

}  // namespace Kelvo
