/*
 * Links a stone and the cells around it in both directions: TakePlace fills the stone's lists and
 * adds the stone to each of those cells' own lists. Dig counts border cells towards NeedDig, and
 * either a full count or a diamond shovel spent from the dialog ends in ExtractStone, which frees
 * the footprint and starts the delayed removal. Rotation has to come before TakePlace, which reads
 * the footprint from Map.
 */
#include "game/stones/StoneController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/host/PumbleGame.h"
#include "game/stones/DiamondShovelUseDialog.h"
#include "game/stones/StonePrefs.h"

StoneController* StoneController::Create(HoleController* anchor, const ArrayLayout& map,
                                         Rotation rotation) {
  auto* go = engine::GameObject::Create("Stone", anchor->transform()->parent());
  go->AddComponent<engine::BoxCollider2D>();
  auto* stone = go->AddComponent<StoneController>();
  stone->Context = anchor->Context;
  stone->Map = map;
  for (int turn = 0; turn < static_cast<int>(rotation); ++turn) stone->RotateClockwise();
  const engine::Vector3 at = anchor->transform()->position();
  go->transform()->set_position({at.x, at.y, -0.0125f});
  return stone;
}

void StoneController::TakePlace(::Index anchor, const HoleController::CellAt& cellAt) {
  const std::vector<::Index> footprint = GetSelectedIndex();
  for (::Index offset : footprint) {
    HoleController* cell = cellAt(anchor + offset);
    if (!cell) continue;
    HoleUnderMe.push_back(cell);
    cell->Stone.push_back(this);
    cell->UnderStone = true;
  }
  const ::Index sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (::Index offset : footprint) {
    for (::Index side : sides) {
      const ::Index at = offset + side;
      if (std::find(footprint.begin(), footprint.end(), at) != footprint.end()) continue;
      HoleController* cell = cellAt(anchor + at);
      if (!cell || !cell->gameObject()->activeInHierarchy()) continue;
      // The inner corner of an L-shaped footprint is reached from two sides. It may enter the
      // border once only, since Dig counts a cell once and NeedDig would otherwise ask for more
      // than can be dug.
      if (std::find(HoleForHints.begin(), HoleForHints.end(), cell) != HoleForHints.end()) continue;
      HoleForHints.push_back(cell);
      cell->Stone.push_back(this);
    }
  }
  // With every neighbour present and active, a one-cell stone needs 4 digs and a stone of two
  // cells side by side needs 6.
  NeedDig = static_cast<int>(HoleForHints.size());
}

// Map and transform turn together, a quarter turn a call, so the picture stays over the cells that
// GetSelectedIndex reports.
void StoneController::RotateClockwise() {
  Map.RotateClockwise();
  transform()->localEulerAngles.z -= 90;
}

void StoneController::Awake() {
  RegisterMethod("CrashStone", [this] { CrashStone(); });
  RegisterMethod("DestroyStone", [this] { DestroyStone(); });
}

void StoneController::Start() {
  ShowHintsDig();
  if (SkeletonAnimator) SkeletonAnimator->state().SetAnimation(0, "Idle", false);
}

void StoneController::Dig(HoleController* hole) {
  // A hole can be marked and dug again; the border counts each cell once per turn.
  if (std::find(dugSinceWash_.begin(), dugSinceWash_.end(), hole) != dugSinceWash_.end()) return;
  dugSinceWash_.emplace_back(hole);
  ++digHole;
  if (digHole == NeedDig) ExtractStone(true);
}

void StoneController::DigBesideTreasure() {
  // Lowering both counts keeps the number still to dig: 4 needed with 2 dug becomes 3 with 1, two
  // left either way.
  --NeedDig;
  --digHole;
}

void StoneController::ExtractStone(bool playAnimFly) {
  // The object lives on for kDestroyDelay, and this flag stops ExtractByDShovel from spending a
  // diamond on it meanwhile.
  removed_ = true;
  for (const auto& hole : HoleUnderMe)
    if (hole) hole->ExtractStone();
  Invoke("DestroyStone", kDestroyDelay);
  if (playAnimFly) {
    if (_Animator) _Animator->SetTrigger("Fly");
  } else if (SkeletonAnimator) {
    SkeletonAnimator->state().SetAnimation(0, "Hit", false);
  }
  engine::Log::Debug("rock dig");
}

int StoneController::DiamondShovels() const {
  const DigTurn* turn = DigContext::RunningIn(Context);
  return turn ? turn->DiamondShovelCount() : 0;
}

void StoneController::OnDown() {
  if (!Dialog) return;
  if (DiamondShovels() <= 0)
    Dialog->ShovBuyDShovel();
  else
    Dialog->ShovDialog(this);
}

void StoneController::ExtractByDShovel() {
  // A dialog left open may be used again, or after its last diamond went on another stone.
  if (removed_ || DiamondShovels() <= 0) return;
  ExtractStone(false);
  // RunningIn needs no null check here, because DiamondShovels gives 0 without a running turn and
  // the method has then returned.
  DigContext::RunningIn(Context)->DiamondShovelUsed();
  // The 0.8 s fade starts at 1 s and ends at 1.8 s, just before DestroyStone comes at 2 s.
  Invoke("CrashStone", 1);
  if (auto* tap = GetComponent<engine::Collider2D>()) engine::Object::Destroy(tap);
}

void StoneController::CrashStone() {
  if (Dust) Dust->Play(true);
  if (!SpriteStone) return;
  engine::Ref<engine::SpriteRenderer> sprite = SpriteStone;
  engine::Tweens::To(
      SpriteStone.get(), [sprite] { return sprite->color.a; },
      [sprite](float a) { sprite->color.a = a; }, 0.f, 0.8f);
}

void StoneController::DestroyStone() { engine::Object::Destroy(gameObject()); }

// The preference is set only in the callback given to Speak, so when no host is found after the 3
// s the explanation stays due for a later stone.
void StoneController::ShowHintsDig() {
  if (StonePrefs::kHeardStone.GetInt() != 0) return;
  // The border is copied: the explanation goes on even when the stone has gone meanwhile.
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [context = Context, cells = HoleForHints] {
        const DigTurn* turn = DigContext::RunningIn(context);
        PumbleGame* host = turn ? turn->Host() : nullptr;
        if (!host) return;
        host->Speak("hp - 14", [cells] {
          for (const auto& cell : cells)
            if (cell) cell->ShowHintsDig();
          StonePrefs::kHeardStone.SetInt(1);
        });
      },
      3);
}
