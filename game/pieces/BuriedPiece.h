// What every buried piece shares, in the dig mode and in the duels: a footprint mask around its
// anchor cell, the distinct cells dug so far, the first-time explanation of a bonus, and the
// flight to its slot that pays the reward on landing. `Piece` hands each flight to its turn
// (`RegisterFlight`); `Cell` is the variant's board cell.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/Preference.h"
#include "game/host/PumbleGame.h"
#include "game/levels/ArrayLayout.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"

template <typename Piece, typename Cell>
class BuriedPiece : public engine::Component {
 public:
  // The hole the whole piece leaves, a hidden child; none when each cell shows its own.
  engine::Ref<engine::GameObject> BigHole;
  // Sparkle of a coin in flight.
  engine::Ref<engine::ParticleSystem> Shiny;
  ArrayLayout Map;
  // The footprint cells dug so far, each once.
  std::vector<engine::Ref<Cell>> holes;
  int countDigHole = 0;
  float durationFly = 2;

  // An empty mask covers its anchor alone, so the piece can still come up and the level end.
  std::vector<Index> GetSelectedIndex() const {
    std::vector<Index> offsets = Map.CoveredOffsets();
    if (offsets.empty()) offsets.push_back({0, 0});
    return offsets;
  }

  void RotateClockwise() {
    Map.RotateClockwise();
    transform()->localEulerAngles.z -= 90;
  }

  void MoveToSlot(engine::Vector3 toPos) {
    engine::Tweens::Scale(transform(), transform()->localScale * 0.7f, durationFly)
        ->SetEase(engine::Ease::InQuint);
    engine::Ref<Piece> self(static_cast<Piece*>(this));
    auto move = engine::Tweens::Move(transform(), toPos, durationFly)
                    ->SetEase(engine::Ease::InQuint)
                    ->OnComplete([self] {
                      if (!self) return;
                      if (self->callback) self->callback();
                      engine::Object::Destroy(self->gameObject());
                    });
    static_cast<Piece*>(this)->RegisterFlight(move);
  }

 protected:
  // A new piece of the class `Kind`, centred on its anchor cell and turned `rotation` times.
  template <typename Kind>
  static Kind* Bury(Cell* anchor, const ArrayLayout& map, Rotation rotation) {
    auto* go = engine::GameObject::Create("Treasure", anchor->transform());
    auto* piece = go->template AddComponent<Kind>();
    piece->Map = map;
    for (int turn = 0; turn < static_cast<int>(rotation); ++turn) piece->RotateClockwise();
    go->transform()->localPosition = {0, 0, 0};
    return piece;
  }

  // Counts a dug cell; true when it was the last distinct cell of the footprint.
  bool CountDug(Cell* hole) {
    if (std::find(holes.begin(), holes.end(), hole) != holes.end()) return false;
    holes.push_back(hole);
    ++countDigHole;
    return countDigHole == static_cast<int>(GetSelectedIndex().size());
  }

  // The piece surfaces: its cells leave it (each showing its own hole unless the piece has a
  // big one) and its first child shows.
  void Surface() {
    for (const auto& hole : holes)
      if (hole) hole->ExtractTreasure(!BigHole);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
  }
  // The big hole stays on the board, under the anchor cell, once the piece has gone.
  void LeaveBigHole() {
    if (!BigHole) return;
    BigHole->SetActive(true);
    BigHole->transform()->SetParent(transform()->parent());
  }

  // Flies at once, unless the preference `heard` is still 0 and there is a host: then it is
  // set, the host speaks `line`, and the flight starts when the host is done with the line.
  void FlyAfterFirstExplanation(PumbleGame* host, const Preference& heard, const char* line,
                                engine::Vector3 to) {
    if (!host || heard.GetInt() != 0) {
      MoveToSlot(to);
      return;
    }
    heard.SetInt(1);
    StartCoroutine(FlyAfter(host->Speak(line), to));
  }

  // A bonus's reward: one more of the preference `count`.
  static void AddOneTo(const Preference& count) { count.SetInt(count.GetInt() + 1); }

  // The reward handed over when the flight lands.
  std::function<void()> callback;

 private:
  // Waits out the line's length on the game clock rather than for its end action: a later line
  // may cut this one, and a cut line runs none, which would leave the piece on the board.
  engine::Routine FlyAfter(float lineSeconds, engine::Vector3 to) {
    co_yield engine::WaitForSeconds(lineSeconds);
    MoveToSlot(to);
  }
};
