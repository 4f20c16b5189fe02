// The scene-showing offers' common rules: their conditions, interval and answers.
#include "framework/scenes/SceneOfferBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Kelvo::SceneManagement {

namespace {
// The class's own name without its namespaces, as the error lines show it.
std::string ClassName(const SceneOfferBase& offer) {
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If demangling
  // fails, the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(offer).name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(offer).name();
  // "Kelvo::Shop::DailyOffer" becomes "DailyOffer"; a name without "::" is kept whole.
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace

bool SceneOfferBase::IsValid() { return true; }

// Decides whether an offer enters the registry at all. The scene list is tested first, so an offer
// without one never reaches the build check and its error line.
bool SceneOfferBase::IsEmpty() {
  if (IsInvalidScenesList(ScenesList())) return true;
  return IsInvalidOfferScene(OfferScene());
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable &&
         ScenesList().contains(current_scene);
}

float SceneOfferBase::Interval(const std::string&) { return 120.0f; }

// Redirects by replacing the loader's target. The answer ShownNoAds then makes the offer walk keep
// the original target as suspended and start loading at once.
OfferReply SceneOfferBase::OnShow(const std::string&) {
  SceneLoaderBase::SetTargetScene(OfferScene().value_or(""));
  return OfferReply::ShownNoAds;
}

OfferReply SceneOfferBase::OnClose() {
  // Stamped when the offer's scene is left, so the interval runs from closing, not from showing.
  last_show_time = engine::Time::time();
  return OfferReply::Skipped;
}

std::string SceneOfferBase::target_scene() const { return SceneLoaderBase::GetTargetSceneName(); }

OfferReply SceneOfferBase::TryShow(const std::string& current_scene,
                                   const std::string& target_scene) {
  const std::optional<std::string> own = OfferScene();
  // A match proves that own holds a value, which makes *own valid in the message.
  if (target_scene == own) {
    engine::Log::Error("You can't call transition to " + *own +
                       "! You must configure offer handler in CustomSettings scripts.");
    return OfferReply::Skipped;
  }
  // Tested before the conditions below, so leaving the offer's own scene records the closing and
  // never shows the same offer again in that switch.
  if (current_scene == own) return OnClose();
  if ((allowOnSameScene || current_scene != target_scene) && IsDelayShowPassed(current_scene) &&
      CanBeShown(current_scene))
    return OnShow(current_scene);
  return OfferReply::Skipped;
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
  // In seconds of game time, and strictly later: after closing at 300 with an interval of 120, a
  // switch at 420 is still too early and one at 421 passes.
  return engine::Time::time() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::optional<std::string>& scene_name) {
  // "None" is refused by name before the build is asked, so it logs no error.
  if (!scene_name || scene_name->empty() || *scene_name == SceneLoaderBase::none_scene) return true;
  return !SceneExistInBuild(*scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) {
  if (engine::SceneManager::CanLoad(scene_name)) return true;
  // Only the error line depends on the debug build; a scene that cannot be loaded disables the
  // offer in every build.
  if (engine::Application::isDebugBuild())
    engine::Log::Error(ClassName(*this) + ": scene " + OfferScene().value_or("") +
                       " in build not found and offer logic is disabled.");
  return false;
}

bool SceneOfferBase::IsInvalidScenesList(const std::set<std::string>& scenes_list) {
  return scenes_list.empty();
}

}  // namespace Kelvo::SceneManagement
