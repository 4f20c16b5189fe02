// The mark of the offer classes that the scene loader creates and registers by itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/scenes/ISceneOffer.h"

namespace Kelvo::SceneManagement {

// C++ has no class attributes to list, so a class carries the mark by calling Mark for itself
// once per Player, before the registry is first used (next to the start-up registrations).
class InitializeSceneOfferAttribute {
 public:
  struct MarkedClass {
    std::string full_name;
    // An instance from the parameterless constructor; none when the class is no scene offer.
    std::function<std::shared_ptr<ISceneOffer>()> create;
  };

  template <typename T>
  static void Mark(std::string full_name) {
    Add({std::move(full_name), []() -> std::shared_ptr<ISceneOffer> {
           auto instance = std::make_shared<T>();
           if constexpr (std::is_base_of_v<ISceneOffer, T>)
             return instance;
           else
             return nullptr;
         }});
  }

  // In marking order.
  static const std::vector<MarkedClass>& MarkedClasses();

 private:
  static void Add(MarkedClass marked);
};

}  // namespace Kelvo::SceneManagement
