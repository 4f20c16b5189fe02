#include "game/menu/PumbleMainMenu.h"

#include <string>

#include "engine/core/Random.h"
#include "game/duel/Hints.h"
#include "game/hero/WardrobePrefs.h"

void PumbleMainMenu::Awake() {
  // Called by name after a delay, so a menu that goes first drops them.
  RegisterMethod("Say", [this] { Say(); });
  RegisterMethod("StopSay", [this] { StopSay(); });
}

void PumbleMainMenu::Start() {
  // The costume the wardrobe stored for the host (owner name "Pumble").
  const std::string skin = WardrobePrefs::kWorn.Of("Pumble").GetString();
  if (!skin.empty() && Animator) Animator->skeleton().SetSkin(skin);
  Invoke("Say", 2);
}

void PumbleMainMenu::Say() {
  Hints::PlayHints("hp - 1", [this](float length) {
    if (Animator) {
      Animator->state().SetAnimation(0, "Say", false);
      Animator->state().AddAnimation(0, "SayCycle", true, 0);
    }
    Invoke("StopSay", length);
  });
}

void PumbleMainMenu::StopSay() {
  if (Animator) Animator->state().SetAnimation(0, "Idle1", false);
}

void PumbleMainMenu::Update() {
  if (Animator && !Animator->state().GetCurrent(0))
    Animator->state().AddAnimation(0, "Idle" + std::to_string(engine::Random::Range(1, 7)), false,
                                   0.3f);
}
