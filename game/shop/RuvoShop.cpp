/*
 * Copies the stored costume onto the figure each frame and queues a random idle when track 0 is
 * empty.
 */
#include "game/shop/RuvoShop.h"

#include <string>

#include "engine/core/Random.h"
#include "game/hero/WardrobePrefs.h"
#include "game/shop/ShopClothes.h"

void RuvoShop::Dress() {
  using Owner = ShopClothes::ClothesFor;
  const std::string worn = WardrobePrefs::kWorn.Of(Kelvo::EnumName(Owner::Ruvo)).GetString();
  // A stored "costume2" gives the skin "Costume2"; an empty preference leaves the skin alone.
  if (!worn.empty() && Animator)
    Animator->skeleton().SetSkin(ShopClothes::SkinFor(Owner::Ruvo, worn));
}

void RuvoShop::Start() { Dress(); }

void RuvoShop::Update() {
  Dress();
  if (Animator && !Animator->state().GetCurrent(0))
    Animator->state().AddAnimation(0, "Idle" + std::to_string(engine::Random::Range(1, 6)), false,
                                   -0.2f);
}
