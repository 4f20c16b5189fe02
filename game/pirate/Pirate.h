// The beach duel's rival digger: throws its own die, marks as many cells as it got shovels,
// picked at random among the markable ones, runs over them digging, then sits down and hands
// the turn back to the duel.
#pragma once

#include "engine/physics/Collider2D.h"
#include "game/board/LevelBuilder2.h"
#include "game/hero/DigRun.h"
#include "game/pirate/DuelPirate.h"

class Pirate : public DuelPirate<LevelBuilder2> {
 public:
  // The digging contact; enabled only during a run.
  engine::Ref<engine::Collider2D> Col;
  float Speed = 7;

  // Starts the pirate's turn.
  void Dig();
  // Marks its cells and runs over them.
  void StartDig();
  void FinishDig();
  // Seconds the current or last run lasts.
  float runDuration() const { return run_.duration(); }

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  DigRun run_;
};
