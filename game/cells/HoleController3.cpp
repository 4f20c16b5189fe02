/*
 * Builds a sea box under one animated child, so box, pictures and effects bob together, and opens
 * it when dug. A dig needs a mark; a critter or stone uses the mark up and leaves the box closed.
 * After a real opening isMarked stays set, and isDiged tells the base class that the mark is
 * spent.
 */
#include "game/cells/HoleController3.h"

#include <cmath>

#include "engine/render/Animator.h"

void HoleController3::Assemble(float pitch) {
  AnimatedChild = engine::GameObject::Create("AnimatedChild", transform())->transform();
  Box = Part<engine::Image>("Box", AnimatedChild.get(), pitch);
  Box->sprite = kBoxPicture;
  AssembleShared(AnimatedChild.get(), pitch);
  gameObject()->AddComponent<engine::Animator>()->AddState("Waving", {.loop = true});
}

// Neighbouring boxes start their bobbing at different points of it, so they move out of phase.
void HoleController3::Start() {
  engine::Ref<HoleController3> self = this;
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        auto* animator = self ? self->GetComponent<engine::Animator>() : nullptr;
        if (!animator) return;
        // The start point grows with the distance from x = 4: 0 at x = 4, 0.5 at x = 7.5.
        animator->Play("Waving", 0, std::abs(self->transform()->position().x - 4) / 7);
      },
      kWavingDelay);
}

void HoleController3::Dig(bool isRuvoDig) {
  if (!isMarked || isDiged || HoleShown()) return;
  CellPictures::Show(ImageCros.get(), false);
  if (countInterfereOnMe > 0 || StoneLies()) {
    if (countInterfereOnMe == 0) Stone->ExtractStone(false);
    isMarked = false;
    return;
  }
  isDiged = true;
  FadePicture(Box.get());
  Play(kDigSound);
  CellPictures::Show(Hole.get(), true);
  ParticleDig->Play();
  if (Treasure) Treasure->Dig(this, isRuvoDig);
}

// The argument is ignored: the broken box that Dig showed stays as it is.
void HoleController3::ExtractTreasure(bool) {
  extractedTreasure = true;
  Shiny->Stop();
  Treasure = nullptr;
}
