/*
 * Creates the grid of editable cells, decides which cells a piece or stone may cover, and converts
 * the board to and from level data. `Load` copies the file's values into the fields, calls
 * `Generate`, then replays the entries through `Node`, whose `SetTreasure` and `SetStone` come
 * back here to claim cells. A claim that fails leaves its reason in `Refusal`. In an index x is
 * the row and y the column, and cells are looked up by index rather than by place in `board`.
 */
#include "game/editor/LevelGenerator.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/Resources.h"
#include "game/editor/MainEditorLevelController.h"
#include "game/levels/JsonLvl.h"
#include "game/stones/StoneController.h"

namespace {

std::string At(::Index index) { return fmt::format("({}, {})", index.x, index.y); }

}  // namespace

void LevelGenerator::Generate() {
  DestroyOldBoard();
  board.clear();
  // Columns step right and rows step down: with a start of (-412.5, 187.5) and a pitch of 75, cell
  // (1, 2) lies at (-262.5, 112.5).
  engine::Vector2 p = StartGeneratePos;
  for (int i = 0; i < SizeField.x; ++i) {
    for (int j = 0; j < SizeField.y; ++j) {
      engine::GameObject* go = engine::Resources::Instantiate(HolePrefab, transform());
      Node* node = go ? go->GetComponent<Node>() : nullptr;
      if (!node) {
        engine::Log::Error("LevelGenerator: the cell template \"" + HolePrefab + "\" has no Node");
        if (go) engine::Object::Destroy(go);
        return;
      }
      // Named by its address, so that a script can tap a cell.
      go->set_name(fmt::format("Node {},{}", i, j));
      node->Index = {i, j};
      node->lvl = this;
      if (auto* collider = go->GetComponent<engine::BoxCollider2D>())
        collider->size = {Offset, Offset};
      for (engine::SpriteRenderer* picture : {node->Sand.get(), node->Off.get()})
        if (picture) picture->transform()->localScale = {Offset, Offset, 1};
      board.push_back(node);
      go->transform()->localPosition = {p.x, p.y, 0};
      // The cell stays at scale one and only its pictures are scaled, because anchored pieces and
      // stones are its children and get their own scale in `MakeAnchored`.
      go->transform()->localScale = engine::Vector3::one();
      p.x += Offset;
    }
    p = {StartGeneratePos.x, p.y - Offset};
  }
}

void LevelGenerator::DestroyOldBoard() {
  // Pieces and stones are children of the cells and go with them.
  for (const auto& node : board)
    if (node) Node::DestroyAtOnce(node->gameObject());
  board.clear();
}

bool LevelGenerator::Load() {
  std::optional<LvlData> lvl = JsonLvl::ReadLevel(Level, IsGameOnTheBeach);
  // Nothing has been changed yet at this point, so a failed read keeps the board's settings too.
  if (!lvl) return false;
  StartGeneratePos = {static_cast<float>(lvl->startPosX), static_cast<float>(lvl->startPosY)};
  Offset = static_cast<float>(lvl->offset);
  HasBigBoard = lvl->hasBoard;
  SizeField = lvl->sixeField;
  GameBackground = lvl->Back;
  ImageLvl = lvl->ImageLvl;
  Interfere = lvl->interfere;
  Generate();
  // Cells are switched off in a pass of their own before anything is placed. In a single pass a
  // piece could cover a cell listed later as off, and `EUpdate` turns a covered cell back on.
  for (const NodeData& entry : lvl->node) {
    if (entry.Enable) continue;
    if (Node* node = Find(entry.Index)) {
      node->Enble = false;
      node->EUpdate();
    }
  }
  for (const NodeData& entry : lvl->node) {
    Node* node = entry.Enable ? Find(entry.Index) : nullptr;
    if (!node) continue;
    if (entry.HasTreasure)
      node->SetTreasure(static_cast<int>(entry.typeTreasure),
                        static_cast<int>(entry.rotationTreasure));
    if (entry.HasStone)
      node->SetStone(static_cast<int>(entry.typeStone), static_cast<int>(entry.rotationStone));
  }
  return true;
}

LvlData LevelGenerator::ToLvlData() const {
  LvlData lvl;
  lvl.startPosX = StartGeneratePos.x;
  lvl.startPosY = StartGeneratePos.y;
  lvl.offset = Offset;
  lvl.sixeField = SizeField;
  lvl.Back = GameBackground;
  lvl.ImageLvl = ImageLvl;
  lvl.interfere = Interfere;
  lvl.hasBoard = HasBigBoard;
  for (const auto& node : board)
    if (node) lvl.node.push_back(node->ToNodeData());
  return lvl;
}

bool LevelGenerator::Save() { return JsonLvl::WriteLevel(ToLvlData(), Level, IsGameOnTheBeach); }

void LevelGenerator::ChangeBackgroundAndImageLvl() {
  const auto back = static_cast<size_t>(GameBackground);
  const auto picture = static_cast<size_t>(ImageLvl);
  if (BackgroundVisible && GC && back < GC->BackSprite.size())
    BackgroundVisible->sprite = GC->BackSprite[back];
  if (VisibleImageLvl && GC && picture < GC->ImageLvl.size()) {
    VisibleImageLvl->sprite = GC->ImageLvl[picture];
    VisibleImageLvl->set_enabled(ImageLvl != ImageForLvl::None);
  }
}

bool LevelGenerator::TakePlaceTreasure(::Index offset, const std::vector<::Index>& mas,
                                       engine::GameObject* tr) {
  // Offsets are relative to the anchor: with the anchor at (2, 3), offset (0, 1) claims cell (2,
  // 4). On a refusal the cells claimed so far still refer to `tr`; `SetTreasure` then destroys it,
  // and `Live` counts them as free.
  for (::Index m : mas) {
    const ::Index at = m + offset;
    Node* node = Find(at);
    if (!node)
      Refusal = "cell " + At(at) + " is off the board";
    else if (Node::Live(node->tr))
      Refusal = "cell " + At(at) + " already holds a piece";
    else if (!node->Enble)
      Refusal = "cell " + At(at) + " is switched off";
    else {
      node->tr = tr;
      continue;
    }
    return false;
  }
  return true;
}

// A piece on the cell is no obstacle, since stones may lie over pieces.
bool LevelGenerator::TakePlaceStone(::Index offset, const std::vector<::Index>& mas,
                                    StoneController* st) {
  std::vector<Node*> claimed;
  for (::Index m : mas) {
    const ::Index at = m + offset;
    Node* node = Find(at);
    if (!node)
      Refusal = "cell " + At(at) + " is off the board";
    else if (node->UnderStone())
      Refusal = "cell " + At(at) + " already lies under a stone";
    else if (!node->Enble)
      Refusal = "cell " + At(at) + " is switched off";
    else {
      node->st.push_back(st->gameObject());
      node->underStone = true;
      claimed.push_back(node);
      continue;
    }
    // The flags are taken back by hand; the entries left in `st` stop counting once `SetStone`
    // destroys the stone.
    for (Node* undo : claimed) undo->underStone = false;
    return false;
  }
  st->NeedDig = 0;
  return true;
}

Node* LevelGenerator::Find(::Index index) const {
  for (const auto& node : board)
    if (node && node->Index == index) return node.get();
  return nullptr;
}
