// The scene loader's preload list and the preload run of a switch.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/TextAnchor.h"
#include "framework/fade/ServiceMessage.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/utils/Utils.h"

namespace Kelvo::SceneManagement {

// Collects preload items and runs them one after another while a switch waits, reporting their
// joint progress. LoadResourcesAction steps each item's enumerator itself and passes its waits on
// to the engine. It addresses the list by index, so during a switch RemoveLoadable only disposes
// an item and leaves it in its place. The list is emptied when the run ends, or when
// IsResourcesAreWaiting finds nothing pending.
void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (!loadable) return;
  auto& list = state().loaddable_list;
  for (const auto& listed : list) {
    // An identifier that throws counts as different, so the new item can still be added.
    try {
      if (listed->identifier() == loadable->identifier()) return;
    } catch (...) {
      Utils::LogCurrentException("Loadable");
    }
  }
  list.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
  if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  if (identifier.empty()) return;
  auto& list = state().loaddable_list;
  for (auto it = list.begin(); it != list.end(); ++it) {
    try {
      if ((*it)->identifier() != identifier) continue;
    } catch (...) {
      Utils::LogCurrentException("Loadable");
      continue;
    }
    try {
      (*it)->Dispose();
    } catch (...) {
      Utils::LogCurrentException("Loadable");
    }
    // A running preload run walks the list by index; the disposed item counts as done there.
    if (!IsLoadingLevel()) list.erase(it);
    // Leaving at once matters after the erase, which invalidates the iterator.
    return;
  }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  auto& list = state().loaddable_list;
  const bool waiting =
      std::ranges::any_of(list, [](const auto& loadable) { return !loadable->isDone(); });
  // The query changes the list: once everything is done, asking also lets go of the finished
  // items.
  if (!waiting) list.clear();
  return waiting;
}

engine::Routine SceneLoaderBase::LoadResourcesAction() {
  if (!IsResourcesAreWaiting()) co_return;
  auto& list = state().loaddable_list;
  float shown = 0;
  size_t index = 0;
  engine::Ref<ServiceMessage> message_view;
  std::string message_text;
  while (true) {
    while (index < list.size() && list[index]->isDone()) ++index;
    if (index >= list.size()) break;
    const std::shared_ptr<ILoadable> item = list[index];
    // Each item owns an equal share of the bar. For the second of four items at half its own
    // progress, the goal is 0.25 + 0.5 / 4 = 0.375. The share is fixed when the item starts, so
    // items added meanwhile count only from the next one on.
    const float base = static_cast<float>(index) / list.size();
    const float count = static_cast<float>(list.size());
    // The enumerators in progress, innermost last. Stepping them here rather than handing nested
    // ones to the engine lets progress be reported and exceptions be caught at every step.
    std::vector<std::shared_ptr<engine::IEnumerator>> stack;
    stack.reserve(5);
    stack.push_back(std::make_shared<engine::Routine>(item->GetEnumerator()));
    while (!stack.empty()) {
      bool more = false;
      try {
        more = stack.back()->MoveNext();
      } catch (...) {
        Utils::LogCurrentException("SceneResourcesLoader");
        // Only the failing enumerator is dropped and its parent goes on; if it was the outermost,
        // the item ends and the run moves to the next.
        stack.pop_back();
        continue;
      }
      if (!more) {
        stack.pop_back();
        continue;
      }
      // At most 1.0 a second of game time.
      shown =
          engine::MoveTowards(shown, base + item->progress() / count, engine::Time::deltaTime());
      ChangeLoadProgress(shown);
      engine::Yield wait = stack.back()->Current();
      if (wait.kind() == engine::Yield::Kind::Nested) {
        // The nested enumerator takes its first step in the same frame, as nothing is yielded
        // here.
        stack.push_back(wait.nested());
        continue;
      }
      co_yield std::move(wait);
      const std::string bytes = item->GetProgressBytesString();
      if (!bytes.empty()) {
        // Created when the item first has byte text; later passes only change the wording.
        if (!message_view) message_view = CreateUpdateMessage(message_text);
        message_view->SetMessage(bytes + " " + message_text);
      } else if (message_view) {
        ServiceMessage::Hide(0);
        message_view = nullptr;
      }
    }
    co_yield engine::NextFrame();
    // Moves on even if the item still does not report being done, so a failed item is not run
    // again.
    ++index;
  }
  // The byte text is checked only after a wait, so the last item can finish with its message still
  // on screen.
  if (message_view) ServiceMessage::Hide(0);
  list.clear();
}

ServiceMessage* SceneLoaderBase::CreateUpdateMessage(std::string& message) {
  message = LocalizationManager::GetLanguage() == Languages::Language::Russian
                ? " Пожалуйста, подождите, скачивается обновление."
                : " Please wait, the update is downloading.";
  ServiceMessage* view = ServiceMessage::Show(message, 0);
  view->SetPosition(engine::TextAnchor::LowerCenter)->SetAlligment(engine::TextAnchor::UpperRight);
  return view;
}

}  // namespace Kelvo::SceneManagement
