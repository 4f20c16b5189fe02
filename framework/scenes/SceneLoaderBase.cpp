// The scene loader: the scene switch that runs, if any, and the loading-progress event.
#include "framework/scenes/SceneLoaderBase.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/ProcessState.h"
#include "framework/services/Listener.h"
#include "framework/utils/Utils.h"

namespace Kelvo::SceneManagement {

std::shared_ptr<TransitionHandler> SceneLoaderBase::transition;

namespace {
engine::ProcessState::Entry reset([] { SceneLoaderBase::transition.reset(); });

std::vector<Listener<float>> load_progress;
engine::ProcessState::Entry reset_load_progress([] { load_progress.clear(); });

void SubscribeLoadProgress(Listener<float> listener) {
  if (listener) load_progress.push_back(std::move(listener));
}

// Takes the last equal listener, as a delegate's removal does.
void UnsubscribeLoadProgress(const Listener<float>& listener) {
  auto found = std::find(load_progress.rbegin(), load_progress.rend(), listener);
  if (found != load_progress.rend()) load_progress.erase(std::next(found).base());
}
}  // namespace

const EventAccessor<float> SceneLoaderBase::OnLoadProgressChange{&SubscribeLoadProgress,
                                                                  &UnsubscribeLoadProgress};

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  // As the list stood: a listener may subscribe or unsubscribe meanwhile.
  const std::vector<Listener<float>> listeners = load_progress;
  try {
    for (const Listener<float>& listener : listeners) listener(percent);
  } catch (...) {
    Utils::LogCurrentException("SceneLoader: OnLoadProgressChange Error:");
  }
}

}  // namespace Kelvo::SceneManagement
