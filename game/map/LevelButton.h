// A chest on the level map, named by its level number: locked, current or completed by the
// opened level, and a tap on it stores the level and its variant and starts the variant's next
// story scene.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/map/MapManager.h"

class LevelButton : public engine::Component {
 public:
  enum class TypeGameplay { OnSea = 0, OnBeach = 1 };

  engine::Ref<engine::ParticleSystem> Firework;
  engine::Ref<engine::ParticleSystem> Shiny;
  std::string CheastOpenEmpty;
  std::string CheastOpenFull;
  // The lighthouse beside the chest, where there is one.
  engine::Ref<engine::SkeletonAnimation> skeletonMayak;
  TypeGameplay WherePlay = TypeGameplay::OnSea;
  // The map that takes the one level tap it acts on.
  engine::Ref<MapManager> Map;

  // Starts the level after 0.6 s of game time; the tap changes nothing when the map has taken
  // one already.
  void SetLevel();
  // Fireworks over the chest, with "Salut" now and after 2, 4 and 6 s.
  void PlayFirework();
  // The lighthouse's sequences; a scene may start them.
  engine::Routine OpeningLevel();
  // The first letter is the Cyrillic Es, as the sequence is named wherever it is called.
  engine::Routine CompletedLevel();

  void Start() override;

 private:
  // The lighthouse plays `animation` once and the wait lasts as long.
  engine::WaitForSeconds PlayOnce(const std::string& animation);
  void PlayLooping(const std::string& animation);
  int level_ = 0;
};
