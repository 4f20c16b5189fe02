/*
 * Turns button presses and cell taps into edits of the `LevelGenerator` board and puts the outcome
 * of an edit into the status line. Taps arrive through the generator's `CellTapped` event, and
 * `Tap` passes them to the handler of the chosen tool. The handlers change cells through `Node`,
 * then check `HasTreasure` or `HasStone` to learn whether the claim went through, and read the
 * generator's `Refusal` when it did not. Level number and variant live on the generator, so
 * stepping them leaves the board alone until `Open` loads a file.
 */
#include "game/editor/LevelEditorControls.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "game/levels/FootprintMasks.h"
#include "game/levels/JsonLvl.h"
#include "game/levels/LevelsFolder.h"

namespace {

std::string At(::Index index) { return fmt::format("({}, {})", index.x, index.y); }

// The cell a piece or stone is anchored on: it is made as that cell's child.
Node* AnchorOf(engine::GameObject* anchored) {
  engine::Transform* parent = anchored ? anchored->transform()->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<Node>() : nullptr;
}

std::string PieceName(TypeTreasure type) { return std::string(FootprintMasks::TreasureName(type)); }
std::string StoneName(TypeStone type) { return std::string(FootprintMasks::StoneName(type)); }

// The remainder takes the last rotation back to 0.
int Turned(Rotation rotation) { return (static_cast<int>(rotation) + 1) % kRotationCount; }

// The side of the square a kind's picture is fitted into.
constexpr float kKindBox = 110;

// A footprint picture reaches as far on both sides of its anchor as the footprint does, so its
// shape follows from the mask; the picker keeps that shape within its square.
void ShowKind(engine::Image* image, const std::string& sprite, const ArrayLayout* mask) {
  if (!image) return;
  image->sprite = sprite;
  // A missing mask leaves both reaches at 0, which gives one square cell of the full 110.
  int rows = 0, columns = 0;
  if (mask)
    for (::Index offset : mask->CoveredOffsets()) {
      rows = std::max(rows, std::abs(offset.x));
      columns = std::max(columns, std::abs(offset.y));
    }
  // The reach counts on both sides, plus the anchor's own cell: offsets of up to 1 row and 0
  // columns give 1 wide by 3 high, a scale of 110 / 3 and a picture of about 36.7 by 110.
  const float wide = 2.0f * static_cast<float>(columns) + 1;
  const float high = 2.0f * static_cast<float>(rows) + 1;
  const float scale = kKindBox / std::max(wide, high);
  static_cast<engine::RectTransform*>(image->transform())->sizeDelta = {wide * scale, high * scale};
}

}  // namespace

void LevelEditorControls::Start() {
  if (Generator)
    tapSubscription_ = Generator->CellTapped.Subscribe([this](Node* node) { Tap(*node); });
  // This first call gives the labels, pictures and tool frame their starting state.
  Show();
}

void LevelEditorControls::OnDestroy() {
  // The subscribed lambda holds a bare `this`, so it must not outlive the component.
  if (Generator) Generator->CellTapped.Unsubscribe(tapSubscription_);
}

void LevelEditorControls::ChooseTool(Tool chosen) {
  tool = chosen;
  Show();
}

void LevelEditorControls::StepPiece(int step) {
  const int kinds = kTypeTreasureCount - 1;
  // Kinds run from 1 to `kinds`, so the sum works from 0 and adds 1 back. Adding `kinds` before
  // the second remainder covers negative steps: from kind 1, step -1 gives -1, then `kinds` - 1,
  // then the last kind.
  piece =
      static_cast<TypeTreasure>(((static_cast<int>(piece) - 1 + step) % kinds + kinds) % kinds + 1);
  ChooseTool(Tool::Pieces);
}

void LevelEditorControls::StepStone(int step) {
  const int kinds = kTypeStoneCount - 1;
  stone =
      static_cast<TypeStone>(((static_cast<int>(stone) - 1 + step) % kinds + kinds) % kinds + 1);
  ChooseTool(Tool::Stones);
}

void LevelEditorControls::StepLevel(int step) {
  if (!Generator) return;
  // Only the number changes; a `Save` after this writes the present board under the new number.
  Generator->Level = std::max(1, Generator->Level + step);
  Show();
}

void LevelEditorControls::ToggleVariant() {
  if (!Generator) return;
  Generator->IsGameOnTheBeach = !Generator->IsGameOnTheBeach;
  Show();
}

void LevelEditorControls::Open() {
  if (!Generator) return;
  if (!Generator->Load()) {
    Say("There is no " + LevelName() + ", or its file is broken");
    return;
  }
  // `Load` only fills in the background and picture values; this call puts them on screen.
  Generator->ChangeBackgroundAndImageLvl();
  Say("Opened " + LevelName());
}

void LevelEditorControls::Save() {
  if (!Generator) return;
  const std::string file = JsonLvl::FileName(Generator->Level, Generator->IsGameOnTheBeach);
  if (!Generator->Save()) {
    Say("The " + LevelName() + " was not saved: " + file + " cannot be written in " +
        LevelsFolder::Path().string());
    return;
  }
  Say("Saved " + LevelName() + " as " + file);
}

void LevelEditorControls::Clear() {
  if (!Generator) return;
  Generator->Generate();
  Say("Every cell of the board is on and empty");
}

void LevelEditorControls::Tap(Node& node) {
  switch (tool) {
    case Tool::Holes:
      return TapHole(node);
    case Tool::Pieces:
      return TapPiece(node);
    case Tool::Stones:
      return TapStone(node);
    case Tool::Erase:
      return TapErase(node);
  }
}

void LevelEditorControls::TapHole(Node& node) {
  // A covered cell has to stay on, and `EUpdate` would switch it back on anyway; checking here
  // lets the message name what is in the way.
  if (Node* anchor = AnchorOf(node.CoveringPiece())) {
    Say("Cell " + At(node.Index) + " lies under the " + PieceName(anchor->typeTreasure) + " at " +
        At(anchor->Index) + ": erase it first");
    return;
  }
  if (Node* anchor = AnchorOf(node.CoveringStone())) {
    Say("Cell " + At(node.Index) + " lies under the " + StoneName(anchor->typeStone) + " at " +
        At(anchor->Index) + ": erase it first");
    return;
  }
  node.Enble = !node.Enble;
  node.EUpdate();
  Say("Cell " + At(node.Index) + (node.Enble ? " is on" : " is switched off"));
}

void LevelEditorControls::TapPiece(Node& node) {
  Node* anchor = AnchorOf(node.CoveringPiece());
  if (anchor && anchor != &node) {
    Say("Cell " + At(node.Index) + " belongs to the " + PieceName(anchor->typeTreasure) + " at " +
        At(anchor->Index) + ": tap there to turn it");
    return;
  }
  if (anchor) {
    const TypeTreasure type = node.typeTreasure;
    // `SetTreasure` records the new rotation even when refused, so the old one is kept here for
    // going back.
    const int was = static_cast<int>(node.rotationTreasure);
    // The old piece has to go first, or its own cells would refuse the turned one.
    // `RemoveTreasure` leaves `rotationTreasure` as it was, so the next line can still read it.
    node.RemoveTreasure();
    node.SetTreasure(static_cast<int>(type), Turned(node.rotationTreasure));
    if (node.HasTreasure) return Say("Turned the " + PieceName(type) + " at " + At(node.Index));
    // Copied before the old rotation is put back, since that call makes a claim of its own and can
    // overwrite `Refusal`.
    const std::string why = Generator ? Generator->Refusal : std::string();
    node.SetTreasure(static_cast<int>(type), was);
    return Say("The " + PieceName(type) + " at " + At(node.Index) + " cannot turn: " + why);
  }
  node.SetTreasure(static_cast<int>(piece), 0);
  if (node.HasTreasure) return Say("Anchored a " + PieceName(piece) + " at " + At(node.Index));
  Say("A " + PieceName(piece) + " does not fit at " + At(node.Index) + ": " +
      (Generator ? Generator->Refusal : std::string()));
}

void LevelEditorControls::TapStone(Node& node) {
  Node* anchor = AnchorOf(node.CoveringStone());
  if (anchor && anchor != &node) {
    Say("Cell " + At(node.Index) + " lies under the " + StoneName(anchor->typeStone) + " at " +
        At(anchor->Index) + ": tap there to turn it");
    return;
  }
  if (anchor) {
    const TypeStone type = node.typeStone;
    const int was = static_cast<int>(node.rotationStone);
    // Same order as in `TapPiece`: remove, try the next rotation, then restore the old one if the
    // claim is refused.
    node.RemoveStone();
    node.SetStone(static_cast<int>(type), Turned(node.rotationStone));
    if (node.HasStone) return Say("Turned the " + StoneName(type) + " at " + At(node.Index));
    const std::string why = Generator ? Generator->Refusal : std::string();
    node.SetStone(static_cast<int>(type), was);
    return Say("The " + StoneName(type) + " at " + At(node.Index) + " cannot turn: " + why);
  }
  node.SetStone(static_cast<int>(stone), 0);
  if (node.HasStone) return Say("Anchored a " + StoneName(stone) + " at " + At(node.Index));
  Say("A " + StoneName(stone) + " does not fit at " + At(node.Index) + ": " +
      (Generator ? Generator->Refusal : std::string()));
}

// What lies on top goes first: a stone before the piece under it.
void LevelEditorControls::TapErase(Node& node) {
  // A tap on any covered cell will do: the removal runs on the anchor, whose `HasStone` flag and
  // list have to be cleared.
  if (Node* anchor = AnchorOf(node.CoveringStone())) {
    const TypeStone type = anchor->typeStone;
    anchor->RemoveStone();
    return Say("Erased the " + StoneName(type) + " at " + At(anchor->Index));
  }
  if (Node* anchor = AnchorOf(node.CoveringPiece())) {
    const TypeTreasure type = anchor->typeTreasure;
    anchor->RemoveTreasure();
    return Say("Erased the " + PieceName(type) + " at " + At(anchor->Index));
  }
  Say("Nothing lies on cell " + At(node.Index));
}

void LevelEditorControls::Say(std::string line) {
  status_ = std::move(line);
  if (Status) Status->text = status_;
}

std::string LevelEditorControls::LevelName() const {
  if (!Generator) return {};
  return fmt::format("{} level {}", Generator->IsGameOnTheBeach ? "beach" : "sea",
                     Generator->Level);
}

void LevelEditorControls::Show() {
  if (LevelLabel && Generator) LevelLabel->text = fmt::format("Level {}", Generator->Level);
  if (Variant && Generator)
    Variant->sprite = Generator->IsGameOnTheBeach ? "editor_beach" : "editor_sea";
  if (VariantLabel && Generator)
    VariantLabel->text = Generator->IsGameOnTheBeach ? "Beach duel" : "Sea duel";
  const FootprintMasks* masks = FootprintMasks::Load();
  // The sprite name is built from the footprint name, so a kind's picture has to be called
  // `piece_` plus that name.
  ShowKind(PieceKind.get(), "piece_" + PieceName(piece), masks ? masks->Treasure(piece) : nullptr);
  ShowKind(StoneKind.get(), "stone_" + StoneName(stone), masks ? masks->Stone(stone) : nullptr);
  const auto chosen = static_cast<size_t>(tool);
  // Copying the position works because the frame and the buttons share one parent and anchor.
  if (ToolFrame && ToolButtons[chosen])
    ToolFrame->anchoredPosition = ToolButtons[chosen]->anchoredPosition;
}
