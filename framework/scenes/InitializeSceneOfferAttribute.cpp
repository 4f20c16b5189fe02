// The list of marked offer classes, cleared for every new Player as the start-up methods are.
#include "framework/scenes/InitializeSceneOfferAttribute.h"

#include "engine/core/ProcessState.h"

namespace Kelvo::SceneManagement {

namespace {
std::vector<InitializeSceneOfferAttribute::MarkedClass> marked;
engine::ProcessState::Entry reset([] { marked.clear(); });
}  // namespace

const std::vector<InitializeSceneOfferAttribute::MarkedClass>&
InitializeSceneOfferAttribute::MarkedClasses() {
  return marked;
}

void InitializeSceneOfferAttribute::Add(MarkedClass marked_class) {
  marked.push_back(std::move(marked_class));
}

}  // namespace Kelvo::SceneManagement
