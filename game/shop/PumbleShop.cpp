/*
 * Reapplies the stored costume each frame and keeps animation track 0 filled. Say plays a hint
 * and, from its callback, starts the talk animations and schedules StopSay under the name Awake
 * registers; Update queues a random idle when the track is empty.
 */
#include "game/shop/PumbleShop.h"

#include "engine/core/Random.h"
#include "game/duel/Hints.h"
#include "game/hero/WardrobePrefs.h"
#include "game/shop/ShopClothes.h"

void PumbleShop::Awake() {
  // Called by name after the line's length, so a shop that closes first drops it.
  RegisterMethod("StopSay", [this] { StopSay(); });
}

void PumbleShop::Dress() {
  using Owner = ShopClothes::ClothesFor;
  const std::string worn = WardrobePrefs::kWorn.Of(Kelvo::EnumName(Owner::Pumble)).GetString();
  if (!worn.empty() && Animator)
    Animator->skeleton().SetSkin(ShopClothes::SkinFor(Owner::Pumble, worn));
}

void PumbleShop::Start() { Dress(); }

void PumbleShop::Say(const std::string& clipName) {
  Hints::PlayHints(clipName, [this](float length) {
    if (Animator) {
      // "Say" plays once, then "SayCycle" loops and holds the track until StopSay replaces it.
      Animator->state().SetAnimation(0, "Say", false);
      Animator->state().AddAnimation(0, "SayCycle", true, 0);
    }
    Invoke("StopSay", length);
  });
}

void PumbleShop::StopSay() {
  if (Animator) Animator->state().SetAnimation(0, "Idle1", false);
}

void PumbleShop::Update() {
  Dress();
  if (Animator && !Animator->state().GetCurrent(0))
    Animator->state().AddAnimation(0, "Idle" + std::to_string(engine::Random::Range(1, 7)), false,
                                   -0.2f);
}
