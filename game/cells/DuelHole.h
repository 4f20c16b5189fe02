// What the beach and sea duel cells share: marking by the child's tap (one shovel each) or by
// the pirate, covering, washing, the hint flash, the pictures and effects each state shows, and
// the stone that lies on the cell. `Cell` shows its own mark and digs in its own way; `PieceT`
// is the variant's buried piece.
#pragma once

#include <string>

#include "audio/AudioController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/cells/CellPictures.h"
#include "game/duel/DuelTurn.h"
#include "game/levels/Index.h"
#include "game/stones/DuelStone.h"

template <typename Cell, typename PieceT>
class DuelHole : public engine::Component {
 public:
  using Piece = PieceT;

  // The scene's running duel, given by the board and handed on to the pieces placed on the
  // cell; with none running, the child's taps mark nothing.
  engine::Ref<DuelContext> Context;
  engine::Ref<engine::SpriteRenderer> ImageCros;
  engine::Ref<engine::Image> Hole;
  engine::Ref<engine::Image> HoleWithTreasure;
  engine::Ref<engine::ParticleSystem> Shiny;
  engine::Ref<engine::ParticleSystem> ParticleDig;
  engine::Ref<engine::ParticleSystem> SandWind;
  // The piece covering this cell; every cell of its footprint points at it.
  engine::Ref<Piece> Treasure;
  // The stone lying on this cell; every cell of its footprint points at it.
  engine::Ref<DuelStone<Cell>> Stone;
  bool UnderStone = false;
  ::Index Index;
  bool isMarked = false;
  int countInterfereOnMe = 0;
  bool extractedTreasure = false;
  bool covered = false;
  bool isDiged = false;

  bool IsCover() const { return covered; }
  bool CanMarkSometime() const {
    return !covered && !extractedTreasure && !isMarked && gameObject()->activeInHierarchy();
  }
  bool CanMark() const { return CanMarkSometime() && countInterfereOnMe == 0; }
  bool IsMarked() const { return isMarked && !isDiged; }
  // Dug: its hole shows, with or without part of a piece.
  bool HoleShown() const {
    return CellPictures::Shown(Hole.get()) || CellPictures::Shown(HoleWithTreasure.get());
  }

  void Awake() override {
    RegisterMethod("Swamp", [this] { Swamp(); });
  }

  void Mark() {
    ForgetGoneStone();
    DuelTurn* turn = DuelContext::RunningIn(Context);
    // Checked before the shovel is taken, so a second tap on a marked cell spends nothing.
    if (!CanMark() || !turn || turn->ShovelCount() <= 0) return;
    self().ShowMark(false);
    isMarked = true;
    Play(Cell::kMarkSound);
    // Spent once the cell counts as marked: the last shovel starts the run at once, and the
    // run must take this cell too.
    turn->Use1Shovel();
  }
  void PiratMark() {
    ForgetGoneStone();
    if (!CanMark()) return;
    self().ShowMark(true);
    isMarked = true;
  }
  void CoverHole() {
    covered = true;
    if (CellPictures::Shown(ImageCros.get())) FadeAndOf(ImageCros.get());
    isMarked = false;
  }
  void UncoverHole() { covered = false; }
  void ExtractStone() {
    UnderStone = false;
    Play(Cell::kStoneSound);
  }

  // Washes the cell back to sand after `delay`, unless the cell is gone by then; returns how
  // long the blown sand shows.
  float Swamp(float delay) {
    Invoke("Swamp", delay);
    return SandWind->duration + SandWind->startLifetime;
  }
  void Swamp() {
    SandWind->Play();
    if (CellPictures::Shown(ImageCros.get())) FadeAndOf(ImageCros.get());
    if (CellPictures::Shown(Hole.get()) && !extractedTreasure) self().FadePicture(Hole.get());
    if (CellPictures::Shown(HoleWithTreasure.get())) {
      Shiny->Stop();
      self().FadePicture(HoleWithTreasure.get());
    }
    isMarked = false;
  }

  // Flashes the mark cross as a hint, unless the cell is marked; a mark made meanwhile keeps
  // its cross.
  void ShowHintsDig() {
    if (isMarked) return;
    engine::Ref<Cell> self(static_cast<Cell*>(this));
    const auto flash = [self](bool on) {
      if (self && !self->isMarked && self->ImageCros) self->ImageCros->gameObject()->SetActive(on);
    };
    Kelvo::DelayedCallHandler::Invoke(
        this, [flash] { flash(true); }, 1);
    Kelvo::DelayedCallHandler::Invoke(
        this, [flash] { flash(false); }, 3);
  }

  // Fades a picture out after a pause, then hides it at full alpha, so it shows opaque next time.
  template <typename Picture>
  static void FadeAndOf(Picture* picture, float delay = CellPictures::kFadeDelay,
                        float seconds = CellPictures::kFadeSeconds) {
    CellPictures::FadeAndOf(picture, delay, seconds);
  }

  void OnMouseDown() override { Mark(); }

 protected:
  static void Play(const char* sound) {
    if (sound) Kelvo::AudioController::PlaySound(sound, Kelvo::StreamGroup::FX, 1, false);
  }
  // A stone lies on this cell and has not been destroyed yet.
  bool StoneLies() const { return UnderStone && Stone; }

  // The pictures and effects every duel cell has, hidden, under `parent`. Board pictures are
  // drawn 100 picture pixels to a cell, so each part is scaled by the cell's `pitch` (in the
  // units of the cell's parent).
  void AssembleShared(engine::Transform* parent, float pitch) {
    ImageCros = Part<engine::SpriteRenderer>("ImageCros", parent, pitch);
    ImageCros->sprite = "cell_cross";
    CellPictures::Show(ImageCros.get(), false);
    Hole = Part<engine::Image>("Hole", parent, pitch);
    Hole->sprite = Cell::kHolePicture;
    CellPictures::Show(Hole.get(), false);
    HoleWithTreasure = Part<engine::Image>("HoleWithTreasure", parent, pitch);
    HoleWithTreasure->sprite = Cell::kHoleTreasurePicture;
    CellPictures::Show(HoleWithTreasure.get(), false);
    Shiny = Part<engine::ParticleSystem>("Shiny", parent, pitch);
    Shiny->loop = true;
    ParticleDig = Part<engine::ParticleSystem>("ParticleDig", parent, pitch);
    SandWind = Part<engine::ParticleSystem>("SandWind", parent, pitch);
  }
  template <typename T>
  static T* Part(const std::string& name, engine::Transform* parent, float pitch) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->localScale = {pitch, pitch, 1};
    return go->template AddComponent<T>();
  }

 private:
  Cell& self() { return static_cast<Cell&>(*this); }
  void ForgetGoneStone() {
    if (!Stone) UnderStone = false;
  }
};
