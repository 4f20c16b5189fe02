#include "game/cells/HoleController2.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/stones/DuelStone.h"

void HoleController2::Assemble(float pitch) {
  // First, so the sand lies under everything else the cell shows.
  Part<engine::SpriteRenderer>("Sand", transform(), pitch)->sprite = kSandPicture;
  AssembleShared(transform(), pitch);
  ShovelMark = Part<engine::SkeletonAnimation>("ShovelMark", transform(), pitch);
  ShovelMark->skeletonDataName = kShovelSkeleton;
  ShovelMark->transform()->set_position(kParked);
}

void HoleController2::ShowMark(bool byPirate) {
  const DuelTurn* turn = DuelContext::RunningIn(Context);
  engine::Transform* mark = ShovelMark->transform();
  engine::Tweens::Kill(mark);
  mark->set_position(turn ? turn->BarPosition(!byPirate) : transform()->position());
  engine::Ref<engine::SkeletonAnimation> shovel = ShovelMark;
  engine::Tweens::Move(mark, transform()->position(), kMarkFlight)->OnComplete([shovel] {
    if (shovel) shovel->state().SetAnimation(0, "Mark", false);
  });
}

void HoleController2::Dig(bool isRuvoDig) {
  if (!isMarked || HoleShown()) return;
  ParkShovel();
  // The mark is lost and its shovel stays spent; a critter standing on the cell keeps even a
  // stone under it whole, else the stone breaks instead of the cell.
  if (countInterfereOnMe > 0 || StoneLies()) {
    if (countInterfereOnMe == 0) Stone->ExtractStone(true);
    ShovelMark->state().SetAnimation(0, "Idle", false);
    isMarked = false;
    return;
  }
  isDiged = true;
  Play(kDigSound);
  ShovelMark->state().SetAnimation(0, "Idle", false);
  CellPictures::Show(Hole.get(), true);
  ParticleDig->Play();
  if (!Treasure) return;
  CellPictures::Show(HoleWithTreasure.get(), true);
  Shiny->Play();
  CellPictures::Show(Hole.get(), false);
  Treasure->Dig(this, isRuvoDig);
}

void HoleController2::ExtractTreasure(bool enableHole) {
  extractedTreasure = true;
  CellPictures::Show(HoleWithTreasure.get(), false);
  Shiny->Stop();
  CellPictures::Show(Hole.get(), enableHole);
  Treasure = nullptr;
}

void HoleController2::ParkShovel() {
  engine::Tweens::Kill(ShovelMark->transform());
  ShovelMark->transform()->set_position(kParked);
}
