// The scene loader: one scene switch at a time behind the fade screen, the offers that may take
// a switch over, the preloads run while the screen is covered, and the splash at launch.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "framework/scenes/ILoadable.h"
#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/OfferReply.h"
#include "framework/scenes/TransitionHandler.h"
#include "framework/scenes/TransitionMethod.h"
#include "framework/services/EventAccessor.h"
#include "framework/services/Listener.h"

namespace Kelvo {
class ServiceMessage;
}

namespace Kelvo::SceneManagement {

// Used through static members only, on the main thread. A switch runs exactly while
// GetTransitionHandler() is set; every request meanwhile is refused.
class SceneLoaderBase {
 public:
  static constexpr const char* zero_scene = "InitScene";
  static constexpr const char* none_scene = "None";

  // Raised once per switch when the cover is complete; a failing listener does not stop the
  // others (a safe event).
  static const EventAccessor<> OnScreenObscured;
  // The loading progress as a fraction from 0 to 1, on the main thread. Listed like a delegate:
  // in subscription order, the same listener twice is called twice, and a listener that throws
  // ends that notification.
  static const EventAccessor<float> OnLoadProgressChange;

  // Settings passed through.
  static bool async_load();
  static const std::vector<std::string>& splash_scenes();
  static const std::string& first_scene();
  static float splash_duration();
  static float transition_duration();
  static TransitionMethod transition_method();

  // An ordinary switch; a negative fade_duration takes the settings' transition_duration and
  // Default the settings' transition_method. Returns the running handler when busy, none for a
  // missing, empty or "None" target. Its public fields may be changed until the next frame.
  static std::shared_ptr<TransitionHandler> SwitchToScene(
      const std::string& target_scene, TransitionMethod transition_type = TransitionMethod::Default,
      float fade_duration = -1,
      engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
  // A switch that unloads the current scene into an empty scene "None" first; only a missing or
  // empty target is refused.
  static std::shared_ptr<TransitionHandler> SwitchViaEmpty(const std::string& target_scene);
  // Covers and uncovers the screen in black around `on_screen_obscured` (called once the fade
  // back has started), with `show_ads` in between when given; loads no scene, asks no offer.
  static std::shared_ptr<TransitionHandler> SimulateTransition(Listener<> on_screen_obscured,
                                                               Listener<> show_ads,
                                                               float override_duration);
  // Installs a handler the caller made after finding no switch running; when one runs, logs the
  // busy error and returns that one (the refused handler never prepares).
  static std::shared_ptr<TransitionHandler> ApplyTransition(
      std::shared_ptr<TransitionHandler> handler);

  static bool IsLoadingLevel();
  static std::shared_ptr<TransitionHandler> GetTransitionHandler();
  static std::string GetTargetSceneName();
  static void SetTargetScene(const std::string& scene);
  // The target an offer diverted the running or last switch away from.
  static std::optional<std::string> GetSuspendedSceneName();
  // The last scene a switch left, never an offer's own scene.
  static std::string GetPreviousSceneName();
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene();
  // The active scene's name, case ignored; "None" also stands for the first scene of the build.
  static bool IsSceneActive(const std::string& scene_name);
  static bool IsSceneLoaded(const std::string& scene_name);
  static void ScreenObscured();
  static void ChangeLoadProgress(float percent);
  // The switch is over.
  static void CompleteTransition();
  // Starts the running switch's load step unless it has started; nothing between switches.
  static void ContinueSwitchSceneAfterAd();
  static void LoadSplash();
  // Each splash scene, then the first scene, splash_duration seconds of game time apart; with a
  // start scene set, that scene alone.
  static engine::Routine SplashSequence();
  // For testers' runs: the launch's first switch goes to `scene` instead of the splash chain.
  // Set before the Player boots; an empty name gives the splash back.
  static void SetStartScene(const std::string& scene);
  // Start-up after the first scene: resumes switches on ad-closed notifications and, in
  // "InitScene", clears the screen to black and runs the splash.
  static void StaticAwake();

  // The offer registry, ascending by priority; made and filled with the marked classes by its
  // first use (InitializeSceneOffers, AddOffer, FindOffer, CheckAllOffers).
  static void InitializeSceneOffers();
  // Ignores an empty or already listed offer; re-sorts the registry.
  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer);
  template <typename T>
  static void RemoveOffers() {
    auto& offers = state().offers_list;
    if (!offers) return;
    for (size_t i = offers->size(); i-- > 0;)
      if (std::dynamic_pointer_cast<T>((*offers)[i])) offers->erase(offers->begin() + i);
  }
  // The first listed offer that is a T, lowest priority first.
  template <typename T>
  static std::shared_ptr<T> FindOffer() {
    for (const auto& offer : Offers())
      if (auto found = std::dynamic_pointer_cast<T>(offer)) return found;
    return nullptr;
  }
  static int SortByPriority(ISceneOffer& x, ISceneOffer& y);
  // The offer walk of a switch, from the highest priority down, leaving `current_scene`; starts
  // the load step unless an offer showed an ad.
  static OfferReply CheckAllOffers(const std::string& current_scene);
  // Records `scene` as the previous scene unless it is some offer's own scene.
  static bool TrySetPreviousSceneName(const std::string& scene);

  // The preload list: insertion order, at most one item per identifier.
  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  // If given and not done, RemoveLoadable by its identifier.
  static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
  // Disposes the first item with that identifier; it leaves the list only when no switch runs.
  static void RemoveLoadable(const std::string& identifier);
  template <typename T>
  static std::shared_ptr<T> FindLoadable() {
    for (const auto& loadable : state().loaddable_list)
      if (auto found = std::dynamic_pointer_cast<T>(loadable)) return found;
    return nullptr;
  }
  // Whether any listed item is not done; a list of finished items is cleared.
  static bool IsResourcesAreWaiting();
  // Runs every pending item to its end in list order, reporting progress.
  static engine::Routine LoadResourcesAction();
  // Shows the one-line "update is downloading" message, in Russian for a Russian player; its
  // text goes to `message`.
  static ServiceMessage* CreateUpdateMessage(std::string& message);

 private:
  // The loader's state, made by its first use in a Player.
  struct State {
    std::string _target_scene;
    std::optional<std::string> suspended_scene;
    std::string previous_scene = none_scene;
    std::shared_ptr<TransitionHandler> transition_handler;
    std::optional<std::vector<std::shared_ptr<ISceneOffer>>> offers_list;
    std::vector<std::shared_ptr<ILoadable>> loaddable_list;
  };
  static State& state();
  // The registry, made and filled when missing.
  static std::vector<std::shared_ptr<ISceneOffer>>& Offers();
  static void SortOffers();
  static void LogBusy();
};

}  // namespace Kelvo::SceneManagement
