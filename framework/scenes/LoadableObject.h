// The common base of preload items: work run once however many runners drive it, needed by
// every switch or, waiting in the offer registry, only by switches into some scenes.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Routine.h"
#include "framework/scenes/ILoadable.h"
#include "framework/scenes/ISceneOffer.h"

namespace Kelvo {

// Always owned by a std::shared_ptr: the lists and the registry keep the item itself. A subclass
// supplies progress() and GetInstruction() and may set content_length while downloading.
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  class LoadableEnumerator;

  // The items loading in the background now.
  static std::list<std::shared_ptr<LoadableObject>>& async_load_objects();

  explicit LoadableObject(std::string identifier);

  std::string identifier() override;
  // Finished, failed or disposed.
  bool isDone() override;
  float progress() override = 0;
  // Empty when content_length is 0.
  std::string GetProgressBytesString() override;
  // The first runner does the work to its end and marks the item done (a failing work is
  // logged); a later runner waits until the item is done.
  engine::Routine GetEnumerator() override;
  // Marks the item done and forgets its background run, which goes on.
  void Dispose() override;

  // As an offer: valid while not done and registered (dependent scenes set); a switch leaving
  // for one of its scenes (or any scene, when none is named) lists the item for preloading.
  bool IsEmpty() override;
  bool IsValid() override;
  int priority() override;
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::set<std::string> ScenesList() override;
  std::optional<std::string> OfferScene() override;

  // The timed step that does the work.
  virtual std::shared_ptr<engine::IEnumerator> GetInstruction() = 0;

  // Lists the item for the next switch; a started or finished item is refused with an error.
  LoadableObject& LoadForNextScene();
  // Starts the item now on the persistent host, unless it is done, started, or an item of the
  // same identifier loads in the background.
  LoadableObject& LoadAsync();
  // Lists the item and, outside the first scene of the build, also starts it at once.
  LoadableObject& LoadOnZeroScene();
  LoadableObject& SetNecessaryAll();
  // Needed for switches into `scenes` (any scene when empty).
  LoadableObject& SetNecessaryFor(std::set<std::string> scenes);
  // Unless done: out of the offer registry and the preload list, and no longer registered.
  LoadableObject& ClearNecessaryAll();
  // Stops and disposes the background item of that identifier, then removes the listed one.
  static void AbortLoad(const std::string& identifier);
  // "1.5/3 Kb": both sizes in the unit of `total`, rounded to two decimals.
  static std::string BytesToString(int64_t current, int64_t total);
  // Whether the identifier is a well-formed absolute https address.
  bool IsValidURL();

 protected:
  // Total download size in bytes; 0 when none is given.
  int64_t content_length = 0;

 private:
  static engine::Routine Run(std::shared_ptr<LoadableObject> self);

  // Back the properties of the same names.
  std::string identifier_;
  bool isDone_ = false;
  bool loadPrepared = false;
  engine::Coroutine async_load_step;
  // None: not registered as an offer.
  std::optional<std::set<std::string>> dependent_scenes;
};

// Wraps a caller's timed step, which reports no progress of its own.
class LoadableObject::LoadableEnumerator : public LoadableObject {
 public:
  LoadableEnumerator(std::shared_ptr<engine::IEnumerator> instruction, std::string identifier);

  std::shared_ptr<engine::IEnumerator> instruction;

  std::shared_ptr<engine::IEnumerator> GetInstruction() override;
  // A sawtooth of game time, from 0 to 1 every 3 1/3 s.
  float progress() override;
};

}  // namespace Kelvo
