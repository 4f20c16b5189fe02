// The moving board of some dig levels: it lies over part of the field, covering the cells under
// it, slides up out of the way after a while and comes back down later, but never starts down
// while the hero runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/cells/DigTurn.h"

class BigBoard : public engine::Component {
 public:
  // World heights of the board lying over the field and lifted out of sight.
  static constexpr float kCoveringY = 1;
  static constexpr float kOpenY = 7.5f;
  static constexpr float kSlideSeconds = 2;
  // The explanation comes this long after the first board ever starts.
  static constexpr float kExplanationDelay = 2;
  static constexpr const char* kExplanation = "hp - 16";
  // While the hero runs, the cover is asked again this often; once it has stopped, the board
  // waits this long more before it comes down.
  static constexpr float kRunRetry = 0.5f;
  static constexpr float kCoverDelay = 5;

  // Seconds the field stays uncovered, and covered.
  int TimeOpen = 50;
  int TimeClose = 40;
  // The scene's running dig mode, whose hero it waits for and whose host explains it.
  engine::Ref<DigContext> Context;

  void Uncover();
  void TryCover();
  void Cover();

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  bool HeroRunning() const;
  void SlideTo(float y);
};
