// The promotion carousel's scene components, as far as the game module's own types of them
// need: each is a scene component that works unchanged when subclassed. Their behaviour comes
// with the carousel.
#pragma once

#include "engine/core/Component.h"

namespace PromoPlugin {

class PromoUI : public engine::Component {};
class PromoAnimatedUI : public PromoUI {};
class PromoButton : public engine::Component {};
class MovableObject : public engine::Component {};
class MovableIcon : public MovableObject {};
class RotatableObject : public engine::Component {};
class OpenPublishserAccount : public engine::Component {};

}  // namespace PromoPlugin
