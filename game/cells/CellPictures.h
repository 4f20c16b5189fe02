// How every board cell shows its pictures: a picture is shown by activating its object, and
// fades out after a pause, then hides at full alpha so that it shows opaque next time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace CellPictures {

constexpr float kFadeDelay = 1.5f;
constexpr float kFadeSeconds = 1;

inline bool Shown(const engine::Component* picture) {
  return picture && picture->gameObject()->activeSelf();
}

inline void Show(engine::Component* picture, bool shown) {
  if (picture) picture->gameObject()->SetActive(shown);
}

template <typename Picture>
void FadeAndOf(Picture* picture, float delay = kFadeDelay, float seconds = kFadeSeconds) {
  engine::Ref<Picture> p = picture;
  const engine::Color opaque{picture->color.r, picture->color.g, picture->color.b, 1};
  engine::Color clear = picture->color;
  clear.a = 0;
  engine::Tweens::To(
      picture, [p] { return p->color; }, [p](engine::Color c) { p->color = c; }, clear, seconds)
      ->SetDelay(delay)
      ->OnComplete([p, opaque] {
        if (!p) return;
        p->gameObject()->SetActive(false);
        p->color = opaque;
      });
}

}  // namespace CellPictures
