/*
 * Start gives each layer a copy of itself as a child one tile along, and FixedUpdate then moves
 * just the layer, which carries the copy with it. Wrapping the layer's world x by one tile puts
 * one of the two pictures where the other stood, so the jump does not show. Layers without a
 * transform are passed over in both steps.
 */
#include "game/props/ParallaxScrollHorisontalBack.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace WarblyLevels {

namespace {

// The tile's copy: its objects and their pictures, which are what a layer shows. The children
// are listed before the copy is made, since the copy itself goes under the layer.
GameObject* CopyTile(const GameObject& from, Transform* parent, const std::string& name) {
  const std::vector<GameObject*> children = from.ChildObjects();
  GameObject* copy = GameObject::Create(name, parent);
  copy->set_tag(from.tag());
  copy->layer = from.layer;
  Transform* to = copy->transform();
  to->localPosition = from.transform()->localPosition;
  to->localEulerAngles = from.transform()->localEulerAngles;
  to->localScale = from.transform()->localScale;
  for (const SpriteRenderer* picture : from.GetComponents<SpriteRenderer>()) {
    auto* drawn = copy->AddComponent<SpriteRenderer>();
    drawn->sprite = picture->sprite;
    drawn->color = picture->color;
    drawn->set_enabled(picture->enabled());
  }
  for (const GameObject* child : children) CopyTile(*child, to, child->name());
  copy->SetActive(from.activeSelf());
  return copy;
}

}  // namespace

float ParallaxScrollHorisontalBack::Wrap(float x, float tileSize) {
  const float L = -tileSize;
  if (L == 0) return 0;
  // With tileSize -10, L is 10: x = 12 gives 12 - 1 * 10 = 2, and x = -3 gives -3 + 10 = 7, since
  // floor rounds down. The clamps below catch rounding at the ends; with a positive tileSize they
  // turn every result into 0.
  float r = x - std::floor(x / L) * L;
  if (r > L) r = L;
  if (r < 0) r = 0;
  return r;
}

void ParallaxScrollHorisontalBack::Start() {
  for (size_t i = 0; i < layers.size(); ++i) {
    PSBElement2& element = layers[i];
    // This overwrites the layer's own ratio, so switching parallaxAllowed on after the start does
    // not bring it back.
    if (!parallaxAllowed) element.speedRatio = 1;
    Transform* layer = element.layer.get();
    if (!layer) {
      Log::Error("ParallaxScrollHorisontalBack: layer " + std::to_string(i) + " of " +
                 gameObject()->name() + " has no transform; it is left out");
      continue;
    }
    element.startPos = layer->position().xy();
    Transform* second =
        CopyTile(*layer->gameObject(), layer, layer->gameObject()->name() + "(Clone)")->transform();
    // tileSize is negative, so the copy stands to the left of its layer.
    second->localPosition = {element.tileSize, second->localPosition.y, second->localPosition.z};
  }
}

void ParallaxScrollHorisontalBack::FixedUpdate() {
  const float t = Time::fixedDeltaTime() * scrollSpeed;
  for (const PSBElement2& element : layers) {
    Transform* layer = element.layer.get();
    if (!layer || element.speedRatio <= 0) continue;
    const float radians = layer->rotationZ() * std::numbers::pi_v<float> / 180;
    // With scrollSpeed 2, a fixed step of 0.02 s and a ratio of 0.5, the layer moves 0.02 units.
    const float step = element.speedRatio * t;
    Vector3 at = layer->position();
    at.x += std::cos(radians) * step;
    at.y += std::sin(radians) * step;
    at.x = Wrap(at.x, element.tileSize);
    layer->set_position(at);
  }
}

}  // namespace WarblyLevels
