/*
 * Registers builders for the editor's hole, pieces and stones under paths made from each kind's
 * name. Register only stores the builders; the objects, their pictures and their footprint maps
 * are made when a template is built. It therefore has to run before one of these paths is asked
 * for.
 */
#include "game/editor/EditorTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "game/editor/Node.h"
#include "game/levels/FootprintMasks.h"
#include "game/pieces/TreasureController.h"
#include "game/stones/StoneController.h"

namespace EditorTemplates {

namespace {

// A stone lets the piece under it show through a little.
constexpr float kStoneAlpha = 0.8f;

// The picture sits on a child object, so it can be hidden without switching off the root and its
// components.
engine::SpriteRenderer* Picture(engine::GameObject& root, const std::string& name,
                                const std::string& sprite) {
  auto* picture =
      engine::GameObject::Create(name, root.transform())->AddComponent<engine::SpriteRenderer>();
  picture->sprite = sprite;
  return picture;
}

void BuildHole(engine::GameObject& root) {
  root.AddComponent<engine::BoxCollider2D>()->isTrigger = true;
  auto* node = root.AddComponent<Node>();
  node->Sand = Picture(root, "Sand", kSandPicture);
  node->Off = Picture(root, "Off", kOffPicture);
  node->Off->gameObject()->SetActive(false);
}

// The kind's own class, as the dig mode makes it.
TreasureController* AddPiece(engine::GameObject& root, TypeTreasure type) {
  // Coins and the two bonus shovels have classes of their own; any other kind falls to the default
  // and becomes a plain TreasureController.
  switch (type) {
    case TypeTreasure::Coin:
      return root.AddComponent<CoinController>();
    case TypeTreasure::BonusShovel:
      return root.AddComponent<ShovelBonus>();
    case TypeTreasure::BonusDiamondShovel:
      return root.AddComponent<DiamondShovelBonus>();
    default:
      return root.AddComponent<TreasureController>();
  }
}

}  // namespace

std::string PiecePath(TypeTreasure type) {
  return "Editor/Piece/" + std::string(FootprintMasks::TreasureName(type));
}

std::string StonePath(TypeStone type) {
  return "Editor/Stone/" + std::string(FootprintMasks::StoneName(type));
}

void Register() {
  engine::Resources::RegisterTemplate(kHole, BuildHole);
  // Counting starts at 1, so the kind with value 0 gets no template; the same holds for the stones
  // below.
  for (int i = 1; i < kTypeTreasureCount; ++i) {
    const auto type = static_cast<TypeTreasure>(i);
    // The kind is captured by value because the builder runs later, when the loop's variable is
    // gone.
    engine::Resources::RegisterTemplate(PiecePath(type), [type](engine::GameObject& root) {
      TreasureController* piece = AddPiece(root, type);
      // If the masks do not load, the piece is still built and keeps its default Map.
      if (const FootprintMasks* masks = FootprintMasks::Load()) piece->Map = *masks->Treasure(type);
      // Hidden as a buried piece's picture is; the editor shows it.
      Picture(root, "Picture", "piece_" + std::string(FootprintMasks::TreasureName(type)))
          ->gameObject()
          ->SetActive(false);
    });
  }
  for (int i = 1; i < kTypeStoneCount; ++i) {
    const auto type = static_cast<TypeStone>(i);
    engine::Resources::RegisterTemplate(StonePath(type), [type](engine::GameObject& root) {
      auto* stone = root.AddComponent<StoneController>();
      if (const FootprintMasks* masks = FootprintMasks::Load()) stone->Map = *masks->Stone(type);
      stone->SpriteStone =
          Picture(root, "Picture", "stone_" + std::string(FootprintMasks::StoneName(type)));
      // Changes the alpha alone, so the picture keeps its own red, green and blue.
      stone->SpriteStone->color.a = kStoneAlpha;
    });
  }
}

}  // namespace EditorTemplates
