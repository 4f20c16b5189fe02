// The scene loader: the scene switch that runs, if any.
#include "framework/scenes/SceneLoaderBase.h"

#include "engine/core/ProcessState.h"

namespace Kelvo::SceneManagement {

std::shared_ptr<TransitionHandler> SceneLoaderBase::transition;

namespace {
engine::ProcessState::Entry reset([] { SceneLoaderBase::transition.reset(); });
}  // namespace

}  // namespace Kelvo::SceneManagement
