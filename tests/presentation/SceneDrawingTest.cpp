// The game's own scenes as the draw list sees them, without a window: the beach duel's
// backdrop, board, bars and figures under its buttons, and the result screen's rays and figures
// under its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/board/LevelBuilder2.h"
#include "game/duel/GameController2.h"
#include "presentation/DrawList.h"
#include "tests/presentation/DrawnSceneTest.h"

namespace {

using Kelvo::Scenes;
using presentation::DrawItem;

class SceneDrawingTest : public testing_support::DrawnSceneTest {
 protected:
  // `scene` entered on the first beach level.
  void Open(Scenes scene) { DrawnSceneTest::Open(scene, 1, 2); }
};

TEST_F(SceneDrawingTest, TheBeachDuelShowsItsBoardAndFiguresBetweenBackdropAndButtons) {
  Open(Scenes::Game2);
  player().RunFor(8);
  list_->Build();

  const int back = Place("Background");
  ASSERT_EQ(back, 0) << "the backdrop is drawn first";
  EXPECT_EQ(At(back).picture->name.rfind("beach_back_", 0), 0u);
  EXPECT_TRUE(At(back).picture->exists());

  // Every cell of the board is a sand tile one pitch wide, where the camera shows the cell.
  const LevelBuilder2* board = GameController2::instance->Builder.get();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const float pitch = board->Offset * 0.01f * 1080 / (2 * camera->orthographicSize);
  std::vector<engine::Vector2> tiles;
  for (const DrawItem& item : list_->items())
    if (item.picture && item.picture->name == "cell_sand") {
      EXPECT_EQ(item.kind, DrawItem::Kind::Picture);
      EXPECT_NEAR(item.rect.width, pitch, 0.5f);
      tiles.push_back(item.rect.center());
    }
  int cells = 0;
  for (const auto& cell : board->board) {
    if (!cell || !cell->gameObject()->activeInHierarchy()) continue;
    ++cells;
    const engine::Vector3 at = camera->WorldToScreenPoint(cell->transform()->position());
    EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(),
                            [&](engine::Vector2 t) {
                              return std::abs(t.x - at.x) < 0.5f && std::abs(t.y - at.y) < 0.5f;
                            }))
        << "no sand under the cell at " << at.x << ", " << at.y;
  }
  EXPECT_EQ(static_cast<int>(tiles.size()), cells);

  // The figures, the scale and the bars' trays are pictures of their own, over the board and
  // under the canvas's buttons.
  const int go = Place("Go");
  ASSERT_GT(go, 0);
  for (const char* name : {"Ruvo", "Pirate", "Pumble", "Libra", "RuvoBar", "PirateBar"}) {
    SCOPED_TRACE(name);
    const int place = Place(name);
    ASSERT_GT(place, back);
    EXPECT_LT(place, go);
    EXPECT_EQ(At(place).kind, DrawItem::Kind::Picture) << At(place).picture->name;
  }
  EXPECT_EQ(At(go).picture->name, "btn_Go");
  // The die's throw has filled the hero's bar with shovels.
  EXPECT_GT(std::count_if(list_->items().begin(), list_->items().end(),
                          [](const DrawItem& item) {
                            return item.picture && item.picture->name == "shovel";
                          }),
            0);
}

TEST_F(SceneDrawingTest, TheResultScreenShowsItsFiguresBetweenTheRaysAndThePanel) {
  Open(Scenes::GameOver);
  player().RunFor(8);
  list_->Build();
  const int rays = Place("Rays"), panel = Place("TopPanel");
  ASSERT_GE(Place("Background"), 0);
  EXPECT_LT(Place("Background"), rays);
  for (const char* name : {"Ruve", "Pirate", "Chest"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(Place(name), rays);
    EXPECT_LT(Place(name), panel);
    EXPECT_TRUE(At(Place(name)).picture->exists());
  }
  // The host stands on the canvas, in its rectangle, over the panel's row.
  EXPECT_GT(Place("Pumble"), panel);
  EXPECT_EQ(At(Place("ScoreText")).kind, DrawItem::Kind::Text);
  EXPECT_EQ(At(Place("ScoreText")).text, "0");
}

}  // namespace
