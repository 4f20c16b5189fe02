/*
 * Puts the boat at the button of its saved level, draws the dotted route and sails on when a
 * higher level is open. Start does this in one pass from the two saved levels and returns early
 * when there is nowhere to sail. The route is drawn segment by segment between the buttons that
 * are found, whether or not the boat moves.
 */
#include "game/map/Boat.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/map/LevelButton.h"
#include "game/map/MapPrefs.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr float kSailSeconds = 2;

RectTransform* Rect(engine::Transform* transform) {
  return dynamic_cast<RectTransform*>(transform);
}

}  // namespace

void Boat::Start() {
  int b = MapPrefs::kBoatLevel.GetInt();
  if (b == 0) {
    MapPrefs::kBoatLevel.SetInt(1);
    b = 1;
  }
  DrawLine(30);
  const int o = MapPrefs::kOpenLevel.GetInt();
  RectTransform* boat = Rect(transform());
  auto buttonNamed = [this](int level) -> RectTransform* {
    return LevelParent ? Rect(LevelParent->Find(std::to_string(level))) : nullptr;
  };
  if (RectTransform* stop = buttonNamed(b); stop && boat)
    boat->anchoredPosition = stop->anchoredPosition;
  else
    engine::Log::Error("Boat: no level button named " + std::to_string(b) + " to stand at");
  // With the boat at 4 and level 5 open, the fireworks go to chest 4 and the boat sails to 5; with
  // both at 5 it stays.
  if (b >= o) return;

  // The child has won a level since the boat last stopped.
  if (RectTransform* won = buttonNamed(o - 1))
    if (auto* button = won->GetComponent<LevelButton>()) button->PlayFirework();
  RectTransform* next = buttonNamed(o);
  // After the last level there is nowhere to sail: the boat stays.
  if (!next || !boat) return;
  ride = true;
  // Stored at departure, not on arrival, so leaving the map during the sail does not repeat it on
  // the next visit.
  MapPrefs::kBoatLevel.SetInt(o);
  const engine::Vector3 to(next->anchoredPosition);
  // The completion callback runs after the sail, so it tests both references before using them.
  engine::Ref<Boat> self(this);
  engine::Ref<engine::Button> arrival(next->GetComponent<engine::Button>());
  engine::Tweens::To(
      boat, [boat] { return engine::Vector3(boat->anchoredPosition); },
      [boat](engine::Vector3 at) {
        boat->anchoredPosition = {at.x, at.y};
      },
      to, kSailSeconds)
      ->SetEase(engine::Ease::InOutSine)
      ->OnComplete([self, arrival] {
        if (arrival) arrival->interactable = true;
        if (self) self->ride = false;
      });
}

void Boat::DrawLine(int toLvl) {
  if (toLvl < 2 || !LevelParent) return;
  std::vector<Vector2> stops;
  for (int level = 1; level <= toLvl; ++level) {
    if (RectTransform* button = Rect(LevelParent->Find(std::to_string(level))))
      stops.push_back(button->anchoredPosition);
    else
      engine::Log::Error("Boat: no level button named " + std::to_string(level) +
                         "; the route leaves it out");
  }
  // A level without a button is skipped: if 4 is missing, the dots run straight from 3 to 5.
  for (size_t i = 1; i < stops.size(); ++i) DrawLine(stops[i - 1], stops[i]);
}

void Boat::DrawLine(Vector2 from, Vector2 to) {
  // A spacing of 0 or less would never reach the segment's end.
  if (!(IntervalLine > 0)) {
    // The negated test above also catches NaN.
    engine::Log::Error("Boat: IntervalLine must be above 0, so no route is drawn");
    return;
  }
  if (!LineParent) return;
  const Vector2 delta = to - from;
  const float d = delta.magnitude();
  // Two stops at one place give no direction, and 1 / d would divide by zero.
  if (d == 0) return;
  const Vector2 u = delta * (1 / d);
  const float angle = std::atan2(u.y, u.x) * 180 / std::numbers::pi_v<float>;
  // A distance of 200 with a spacing of 80 gives k = 0, 1, 2 and dots at 0, 80 and 160. A distance
  // of 160 gives only 0 and 80: the end point is left to the next segment's first dot.
  for (int k = 0; k < d / IntervalLine; ++k) {
    engine::GameObject* dot = engine::Resources::Instantiate(Line, LineParent.get());
    if (!dot) {
      engine::Log::Error("Boat: no route dot template '" + Line + "'");
      return;
    }
    if (RectTransform* rect = Rect(dot->transform()))
      rect->anchoredPosition = from + u * (IntervalLine * static_cast<float>(k));
    dot->transform()->localEulerAngles.z = angle;
  }
}
