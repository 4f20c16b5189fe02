/*
 * Works out from its position whether a camera sees a renderer, and tells the object's components
 * when that changes. SendVisibilityChanges compares SeenBy with seen_ against one camera snapshot
 * for the whole pass and calls Notify on a difference. seen_ holds the last state announced, so a
 * change is told once.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

bool SpriteRenderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  const LiveList<Camera>::Snapshot cameras;
  return SeenBy(cameras);
}

bool SpriteRenderer::SeenBy(const LiveList<Camera>::Snapshot& cameras) const {
  const Vector3 at = transform()->position();
  for (const Camera* camera : cameras) {
    // A listener called earlier in the pass may have switched a camera off after the snapshot was
    // taken.
    if (!camera->isActiveAndEnabled()) continue;
    const Vector3 seen = camera->WorldToViewportPoint(at);
    if (seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1) return true;
  }
  return false;
}

void SpriteRenderer::SendVisibilityChanges() {
  const LiveList<Camera>::Snapshot cameras;
  for (SpriteRenderer* renderer : LiveList<SpriteRenderer>::Snapshot()) {
    // seen_ stays as it was while nobody listens, so a listener added to a renderer already in
    // view still gets its OnBecameVisible.
    if (!renderer->isActiveAndEnabled() || !renderer->Heard()) continue;
    const bool seen = renderer->SeenBy(cameras);
    if (seen != renderer->seen_) renderer->Notify(seen);
  }
}

void SpriteRenderer::OnEnable() { LiveList<SpriteRenderer>::Add(this); }

void SpriteRenderer::OnDisable() {
  LiveList<SpriteRenderer>::Remove(this);
  // A renderer last announced as unseen has nothing to take back.
  if (seen_) Notify(false);
}

bool SpriteRenderer::Heard() const {
  for (const auto& c : gameObject()->components())
    if (c->hearsVisibility()) return true;
  return false;
}

void SpriteRenderer::Notify(bool visible) {
  // Set before the listeners run: one that disables this renderer on becoming visible makes
  // OnDisable find true here and send the matching notice.
  seen_ = visible;
  // By index over the count at the start: a listener may add components, which wait for the
  // next change.
  const auto& components = gameObject()->components();
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components[i].get();
    if (!c->isActiveAndEnabled() || c->IsDestroyPending()) continue;
    Guarded([&] { visible ? c->OnBecameVisible() : c->OnBecameInvisible(); });
  }
}

}  // namespace engine
