// The level editor's own controls: a tool (switch cells, anchor pieces, anchor stones, erase),
// the kinds to anchor, the level number and the variant, and a line that says what an edit did
// or why it was refused. A tap on a piece's or stone's anchor cell turns it a quarter.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/Node.h"
#include "game/levels/LevelEnums.h"

class LevelEditorControls : public engine::Component {
 public:
  enum class Tool { Holes, Pieces, Stones, Erase };
  static constexpr int kToolCount = 4;

  engine::Ref<LevelGenerator> Generator;
  engine::Ref<engine::Text> Status;
  engine::Ref<engine::Text> LevelLabel;
  engine::Ref<engine::Image> PieceKind;
  engine::Ref<engine::Image> StoneKind;
  engine::Ref<engine::Image> Variant;
  engine::Ref<engine::Text> VariantLabel;
  // The frame behind the chosen tool's button, and the buttons' rectangles by tool.
  engine::Ref<engine::RectTransform> ToolFrame;
  engine::Ref<engine::RectTransform> ToolButtons[kToolCount];

  Tool tool = Tool::Pieces;
  TypeTreasure piece = TypeTreasure::Sword;
  TypeStone stone = TypeStone::StoneSimple;

  void ChooseTool(Tool chosen);
  // Steps through the kinds, None left out, wrapping round.
  void StepPiece(int step);
  void StepStone(int step);
  // Levels are numbered from 1.
  void StepLevel(int step);
  void ToggleVariant();
  void Open();
  void Save();
  // Every cell on and empty, on the grid as it is.
  void Clear();
  void Tap(Node& node);

  const std::string& status() const { return status_; }

  void Start() override;
  void OnDestroy() override;

 private:
  void TapHole(Node& node);
  void TapPiece(Node& node);
  void TapStone(Node& node);
  void TapErase(Node& node);
  void Say(std::string line);
  // Shows the level, variant, kinds and tool as they are now.
  void Show();
  std::string LevelName() const;

  std::string status_;
  int tapSubscription_ = 0;
};
