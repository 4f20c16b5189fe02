// The game module's own types of the promotion carousel's components, for the scenes that place
// a carousel.
#pragma once

#include "promotion/PromoComponents.h"

namespace Kelvo::Linker {

class PromoUI : public PromoPlugin::PromoUI {};
class PromoAnimatedUI : public PromoPlugin::PromoAnimatedUI {};
class PromoButton : public PromoPlugin::PromoButton {};
class MovableObject : public PromoPlugin::MovableObject {};
class MovableIcon : public PromoPlugin::MovableIcon {};

}  // namespace Kelvo::Linker

namespace PromoPlugin::Linker {

class OpenPublishserAccount : public PromoPlugin::OpenPublishserAccount {};
class RotatableObject : public PromoPlugin::RotatableObject {};

}  // namespace PromoPlugin::Linker
