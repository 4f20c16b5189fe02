/*
 * Sizes the panel at start and again whenever LateUpdate finds its rectangle changed. UpdatePanel
 * takes the screen's shape from the canvas and the panel's own size from its rectangle, and up to
 * the allowed aspect it sets sizeDelta back to zero.
 */
#include "game/props/RectTransformAligner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

RectTransform* RectTransformAligner::Rt() {
  if (!_rt) _rt = dynamic_cast<RectTransform*>(transform());
  return _rt.get();
}

Canvas* RectTransformAligner::C() {
  if (!_c) _c = gameObject()->GetComponentInParent<Canvas>();
  return _c.get();
}

float RectTransformAligner::Screen_width() { return C() ? C()->pixelRect().width : 0; }

float RectTransformAligner::Screen_height() { return C() ? C()->pixelRect().height : 0; }

// Divides by the short side, so UpdatePanel checks that both sides are above zero before it calls
// this.
float RectTransformAligner::Current_aspect() {
  const float w = Screen_width(), h = Screen_height();
  return std::max(w, h) / std::min(w, h);
}

void RectTransformAligner::Start() {
  seen_ = Dimensions();
  UpdatePanel();
}

void RectTransformAligner::LateUpdate() {
  const Vector2 now = Dimensions();
  if (now == seen_) return;
  seen_ = now;
  UpdatePanel();
}

Vector2 RectTransformAligner::Dimensions() {
  if (!Rt()) return {};
  const Rect r = Rt()->rect();
  return {r.width, r.height};
}

void RectTransformAligner::UpdatePanel() {
  RectTransform* rt = Rt();
  if (!rt || !C() || Screen_width() <= 0 || Screen_height() <= 0) {
    Log::Error("RectTransformAligner: " + gameObject()->name() +
               " needs a UI rectangle under a canvas with a screen; the panel keeps its size");
    return;
  }
  const float current = Current_aspect();
  if (current <= aspect) {
    rt->sizeDelta = {0, 0};
    return;
  }
  // On a 2000 x 1000 screen the aspect is 2; a panel 900 high gets (1800 - 1600) * 0.5 = 100 of
  // extra width. The width follows from the height alone, so widening does not feed back into the
  // next result.
  const Rect r = rt->rect();
  if (Screen_width() > Screen_height())
    rt->sizeDelta = {(r.height * current - r.height * aspect) * 0.5f, 0};
  else
    rt->sizeDelta = {0, (r.width * current - r.width * aspect) * 0.5f};
}
