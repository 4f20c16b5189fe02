/*
 * Keeps the state of one editable cell and makes, places and removes the piece or stone anchored
 * on it. `SetTreasure` and `SetStone` build the object from the catalogue, turn it, then ask the
 * generator to claim its footprint, and destroy it again if the claim is refused. Covered cells
 * hold references to the same object, so removing it at the anchor frees them without a visit:
 * `Live` ignores what is being destroyed.
 */
#include "game/editor/Node.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/Resources.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/MainEditorLevelController.h"
#include "game/pieces/TreasureController.h"
#include "game/stones/StoneController.h"

namespace {

// In front of the sand: a stone lies over the piece it covers.
constexpr float kPieceZ = -0.01f;
constexpr float kStoneZ = -0.02f;

using Catalogue = std::vector<std::string> MainEditorLevelController::*;

// The catalogue entry for `type`; empty for None, for a type or rotation outside its range and
// with no catalogue at all.
std::string TemplateOf(const LevelGenerator* lvl, Catalogue array, int type, int rotation) {
  const MainEditorLevelController* gc = lvl ? lvl->GC.get() : nullptr;
  if (!gc || type <= 0 || type >= static_cast<int>((gc->*array).size())) return {};
  if (rotation < 0 || rotation >= kRotationCount) {
    engine::Log::Error("Node: " + std::to_string(rotation) + " is no number of quarter turns");
    return {};
  }
  return (gc->*array)[type];
}

}  // namespace

bool Node::Live(const engine::Ref<engine::GameObject>& object) {
  // An object can still be referenced until its destruction is carried out, so the pending state
  // counts as gone.
  return object && !object->IsDestroyPending();
}

void Node::DestroyAtOnce(engine::GameObject* object) {
  object->SetActive(false);
  engine::Object::Destroy(object);
}

// Both parts are needed: the flag can stay set on a covered cell after its stone was removed at
// the anchor, and the list can hold a stone whose claim was refused.
bool Node::UnderStone() const { return underStone && CoveringStone(); }

engine::GameObject* Node::CoveringPiece() const { return Live(tr) ? tr.get() : nullptr; }

engine::GameObject* Node::CoveringStone() const {
  for (const auto& stone : st)
    if (Live(stone)) return stone.get();
  return nullptr;
}

void Node::EUpdate() {
  // The caller sets `Enble` first; a covered cell overrules it and leaves the pictures as they
  // were.
  if (CoveringPiece() || CoveringStone()) {
    Enble = true;
    return;
  }
  if (Sand) Sand->gameObject()->SetActive(Enble);
  if (Off) Off->gameObject()->SetActive(!Enble);
  RemoveTreasure();
  if (!Enble) RemoveStone();
}

// Uses `lvl` untested: callers come here only with a path from `TemplateOf`, which gives none
// without a generator.
engine::GameObject* Node::MakeAnchored(const std::string& templatePath) {
  engine::GameObject* go = engine::Resources::Instantiate(templatePath, transform());
  if (!go) {
    engine::Log::Error("Node: no template \"" + templatePath + "\"");
    return nullptr;
  }
  if (go->transform()->childCount() > 0)
    go->transform()->GetChild(0)->localScale = {lvl->Offset, lvl->Offset, 1};
  return go;
}

void Node::SetTreasure(int type, int rotation) {
  const std::string path =
      TemplateOf(lvl.get(), &MainEditorLevelController::PrefabTreasure, type, rotation);
  if (path.empty()) return;
  engine::GameObject* go = MakeAnchored(path);
  auto* piece = go ? go->GetComponent<TreasureController>() : nullptr;
  if (!piece) {
    if (go) DestroyAtOnce(go);
    return;
  }
  if (go->transform()->childCount() > 0)
    go->transform()->GetChild(0)->gameObject()->SetActive(true);
  // Turning comes before the claim, because the footprint that is claimed depends on the rotation.
  for (int turn = 0; turn < rotation; ++turn) piece->RotateClockwise();
  const bool placed = lvl->TakePlaceTreasure(Index, piece->GetSelectedIndex(), go);
  const engine::Vector3 at = transform()->position();
  go->transform()->set_position({at.x, at.y, at.z + kPieceZ});
  // Type and rotation are stored even after a refusal; only `HasTreasure` tells whether a piece is
  // anchored.
  rotationTreasure = static_cast<Rotation>(rotation);
  typeTreasure = static_cast<TypeTreasure>(type);
  HasTreasure = placed;
  if (!placed) DestroyAtOnce(go);
}

// Takes the same steps as `SetTreasure`; a stone already anchored here has to be removed first, or
// its cells refuse the new one.
void Node::SetStone(int type, int rotation) {
  const std::string path =
      TemplateOf(lvl.get(), &MainEditorLevelController::PrefabStone, type, rotation);
  if (path.empty()) return;
  engine::GameObject* go = MakeAnchored(path);
  auto* stone = go ? go->GetComponent<StoneController>() : nullptr;
  if (!stone) {
    if (go) DestroyAtOnce(go);
    return;
  }
  for (int turn = 0; turn < rotation; ++turn) stone->RotateClockwise();
  const bool placed = lvl->TakePlaceStone(Index, stone->GetSelectedIndex(), stone);
  const engine::Vector3 at = transform()->position();
  go->transform()->set_position({at.x, at.y, at.z + kStoneZ});
  rotationStone = static_cast<Rotation>(rotation);
  typeStone = static_cast<TypeStone>(type);
  HasStone = placed;
  if (!placed) DestroyAtOnce(go);
}

// Clears only this cell's flag, so a piece has to be removed through its anchor. Type and rotation
// stay, and `TapPiece` still reads the rotation afterwards.
void Node::RemoveTreasure() {
  if (Live(tr)) DestroyAtOnce(tr.get());
  HasTreasure = false;
}

void Node::RemoveStone() {
  for (const auto& stone : st)
    if (Live(stone)) DestroyAtOnce(stone.get());
  st.clear();
  HasStone = false;
  underStone = false;
}

NodeData Node::ToNodeData() const {
  // Calls `UnderStone()` rather than saving the raw flag, which can be out of date.
  return NodeData(Enble, HasTreasure, HasStone, UnderStone(), Index, rotationTreasure,
                  rotationStone, typeTreasure, typeStone);
}

void Node::OnMouseDown() {
  if (lvl) lvl->CellTapped.Raise(this);
}
