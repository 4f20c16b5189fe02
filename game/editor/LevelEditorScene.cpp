/*
 * Builds the editor scene in code: the catalogue, the board's generator, the background, the
 * overlay canvas with its buttons, and the controls that answer them. Templates and catalogue come
 * first, since the cells, pieces and background are made from them, and the first `Generate` comes
 * last, when the generator has its template, start and pitch. Buttons reach the controls through
 * `Ref` captures, and the controls reach the board through their `Generator`.
 */
#include "game/editor/LevelEditorScene.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/editor/EditorTemplates.h"
#include "game/editor/LevelEditorControls.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/MainEditorLevelController.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SceneCamera.h"

using engine::GameObject;
using Kelvo::CanvasConstructor;
using Tool = LevelEditorControls::Tool;

namespace {

// The level files lay cells out in hundredths of a world unit, as the duels' boards do.
constexpr float kBoardScale = 0.01f;
// A new grid before any level is opened: 6 x 12 cells at the smallest pitch the shipped levels
// use, centred on the screen.
constexpr float kNewOffset = 75;
// Twelve columns at 75 span 11 x 75 = 825 between the outer centres and six rows span 5 x 75 =
// 375, so the first cell lies half of each from the middle: -412.5 and 187.5. A change of pitch or
// grid size needs new values here.
constexpr engine::Vector2 kNewStart{-412.5f, 187.5f};

// Placements count from the middle of the left or right edge, so x is positive on the left panel
// and negative on the right one.
const CanvasConstructor::Anchor kLeft{0, 0.5f, 0, 0.5f};
const CanvasConstructor::Anchor kRight{1, 0.5f, 1, 0.5f};
const engine::Color kInk = engine::Color::FromBytes(0x4A, 0x2E, 0x19);

engine::Text* AddLabel(engine::Transform* parent, const CanvasConstructor::Anchor& anchor,
                       engine::Rect placement, const std::string& text) {
  engine::Text* label = CanvasConstructor::AddText(parent, anchor, placement, 0.5f, 0.5f);
  label->color = kInk;
  // Keeps the text out of pointer hits, so a label over a button does not take the press.
  label->raycastTarget = false;
  label->text = text;
  return label;
}

// A button named `name` showing `sprite`, with `label` along its lower edge when there is one.
engine::Button* AddButton(engine::Transform* canvas, const std::string& name,
                          const CanvasConstructor::Anchor& anchor, engine::Rect placement,
                          const std::string& sprite, const std::string& label,
                          std::function<void()> onClick) {
  engine::Image* image = AddCanvasImage(name, canvas, anchor, placement, sprite);
  // The anchor stretches along the button's lower edge, so -8 is relative to its width: 92 on a
  // button 100 wide.
  if (!label.empty()) AddLabel(image->transform(), {0, 0, 1, 0}, {0, 13, -8, 22}, label);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->onClick.Subscribe(std::move(onClick));
  return button;
}

void AddCatalogue(MainEditorLevelController& gc) {
  // Fills index 0, the place of None, so that the enumeration values index the array directly.
  gc.PrefabTreasure.push_back("");
  for (int i = 1; i < kTypeTreasureCount; ++i)
    gc.PrefabTreasure.push_back(EditorTemplates::PiecePath(static_cast<TypeTreasure>(i)));
  gc.PrefabStone.push_back("");
  for (int i = 1; i < kTypeStoneCount; ++i)
    gc.PrefabStone.push_back(EditorTemplates::StonePath(static_cast<TypeStone>(i)));
  // The names count from 1 while the index counts from 0: index 0 holds `beach_back_1`.
  for (int i = 0; i < kBackgroundCount; ++i)
    gc.BackSprite.push_back("beach_back_" + std::to_string(i + 1));
  for (int i = 0; i < kImageForLvlCount; ++i)
    gc.ImageLvl.push_back("level_picture_" + std::to_string(i));
}

// The tools and the kinds, on the left.
void AddToolPanel(engine::Transform* canvas, LevelEditorControls* controls) {
  AddCanvasImage("ToolPanel", canvas, kLeft, {128, 10, 236, 440}, "editor_panel")->raycastTarget =
      false;
  // Made before the buttons so that they are drawn over it. At 112 by 82 it shows 6 units round a
  // button of 100 by 70, and `LevelEditorControls::Show` moves it from this starting position to
  // the chosen button.
  engine::Image* frame =
      AddCanvasImage("ToolFrame", canvas, kLeft, {0, 0, 112, 82}, "editor_tool_frame");
  frame->raycastTarget = false;
  controls->ToolFrame = static_cast<engine::RectTransform*>(frame->transform());
  struct ToolButton {
    Tool tool;
    const char* name;
    const char* sprite;
    const char* label;
    engine::Rect placement;
  };
  const ToolButton tools[] = {
      {Tool::Holes, "Holes", "editor_tool_holes", "Holes", {70, 180, 100, 70}},
      {Tool::Pieces, "Pieces", "editor_tool_pieces", "Pieces", {186, 180, 100, 70}},
      {Tool::Stones, "Stones", "editor_tool_stones", "Stones", {70, 96, 100, 70}},
      {Tool::Erase, "Erase", "editor_tool_erase", "Erase", {186, 96, 100, 70}},
  };
  // The handlers capture a `Ref` and test it, so a press after the controls are destroyed does
  // nothing.
  engine::Ref<LevelEditorControls> ref = controls;
  for (const ToolButton& t : tools) {
    engine::Button* button =
        AddButton(canvas, t.name, kLeft, t.placement, t.sprite, t.label, [ref, tool = t.tool] {
          if (ref) ref->ChooseTool(tool);
        });
    controls->ToolButtons[static_cast<int>(t.tool)] =
        static_cast<engine::RectTransform*>(button->transform());
  }
  // A kind picker: back, the kind's picture, forward.
  auto picker = [&](const char* what, float y, std::function<void(int)> step) {
    // `step` is captured by copy because the picker's parameter is gone by the time the button is
    // pressed.
    AddButton(canvas, std::string("Prev") + what, kLeft, {38, y, 52, 64}, "editor_prev", "",
              [step] { step(-1); });
    AddButton(canvas, std::string("Next") + what, kLeft, {218, y, 52, 64}, "editor_next", "",
              [step] { step(1); });
    // `ShowKind` resizes this picture to the footprint's shape within the same 110 square, which
    // keeps it clear of the arrows: it ends at 73 and 183, they at 64 and 192.
    engine::Image* kind =
        AddCanvasImage(std::string(what) + "Kind", canvas, kLeft, {128, y, 110, 110}, "");
    kind->raycastTarget = false;
    return kind;
  };
  controls->PieceKind = picker("Piece", -20, [ref](int step) {
    if (ref) ref->StepPiece(step);
  });
  controls->StoneKind = picker("Stone", -150, [ref](int step) {
    if (ref) ref->StepStone(step);
  });
}

// The level, the variant and the file, on the right.
void AddFilePanel(engine::Transform* canvas, LevelEditorControls* controls) {
  AddCanvasImage("FilePanel", canvas, kRight, {-128, 10, 236, 440}, "editor_panel")->raycastTarget =
      false;
  engine::Ref<LevelEditorControls> ref = controls;
  // Makes a click handler of a controls method that takes no arguments; both captures are copies,
  // so the handler can outlive this function.
  auto act = [ref](void (LevelEditorControls::*what)()) {
    return [ref, what] {
      if (ref) (ref.get()->*what)();
    };
  };
  AddButton(canvas, "LevelDown", kRight, {-218, 180, 52, 64}, "editor_prev", "", [ref] {
    if (ref) ref->StepLevel(-1);
  });
  AddButton(canvas, "LevelUp", kRight, {-38, 180, 52, 64}, "editor_next", "", [ref] {
    if (ref) ref->StepLevel(1);
  });
  controls->LevelLabel = AddLabel(canvas, kRight, {-128, 180, 120, 44}, "");
  controls->Variant = AddButton(canvas, "Variant", kRight, {-128, 96, 216, 70}, "editor_beach", "",
                                act(&LevelEditorControls::ToggleVariant))
                          ->GetComponent<engine::Image>();
  // Stretched over the button, with the size relative to it: 216 - 110 = 106 wide and 70 - 34 = 36
  // high.
  controls->VariantLabel =
      AddLabel(controls->Variant->transform(), {0, 0, 1, 1}, {0, 3, -110, -34}, "");
  AddButton(canvas, "Open", kRight, {-186, 10, 100, 70}, "editor_open", "Open",
            act(&LevelEditorControls::Open));
  AddButton(canvas, "Save", kRight, {-70, 10, 100, 70}, "editor_save", "Save",
            act(&LevelEditorControls::Save));
  AddButton(canvas, "New", kRight, {-128, -74, 100, 70}, "editor_new", "New",
            act(&LevelEditorControls::Clear));
}

}  // namespace

void BuildLevelEditorScene(engine::Scene&) {
  EditorTemplates::Register();
  AddSceneCamera();
  AddEventSystem();

  auto* gc =
      GameObject::Create("MainEditorLevelController")->AddComponent<MainEditorLevelController>();
  AddCatalogue(*gc);

  auto* generator = PlaceObject("Board", {0, 0, 0})->AddComponent<LevelGenerator>();
  // The pitch of 75 becomes 0.75 world units; z keeps its scale.
  generator->transform()->localScale = {kBoardScale, kBoardScale, 1};
  generator->GC = gc;
  generator->HolePrefab = EditorTemplates::kHole;
  generator->StartGeneratePos = kNewStart;
  generator->Offset = kNewOffset;
  generator->Level = 1;
  generator->IsGameOnTheBeach = true;
  gc->Generator = generator;

  // The background is drawn through the camera, behind the board; the controls lie over it.
  generator->BackgroundVisible = AddBackground(AddBackgroundCanvas(), gc->BackSprite[0]);
  engine::RectTransform* canvas = AddOverlayCanvas();
  generator->VisibleImageLvl =
      AddCanvasImage("LevelPicture", canvas, {0.5f, 1, 0.5f, 1}, {0, -70, 120, 120}, "");
  generator->VisibleImageLvl->raycastTarget = false;
  // Stays hidden until `ChangeBackgroundAndImageLvl` finds a level with a picture.
  generator->VisibleImageLvl->set_enabled(false);

  auto* controls = GameObject::Create("LevelEditorControls")->AddComponent<LevelEditorControls>();
  // `Start` subscribes to the taps only when this is set.
  controls->Generator = generator;
  AddToolPanel(canvas, controls);
  AddFilePanel(canvas, controls);
  AddCanvasImage("StatusPanel", canvas, {0.5f, 0, 0.5f, 0}, {0, 34, 760, 52}, "editor_status")
      ->raycastTarget = false;
  controls->Status = AddLabel(canvas, {0.5f, 0, 0.5f, 0}, {0, 34, 740, 40},
                              "Open a level, or tap the cells of this new board");
  generator->Generate();
}
