// Fixture for the tests that read a scene as the draw list sees it, without a window: the
// player's pictures, the draw list over them, and its items found by their objects' names.
#pragma once

#include <memory>
#include <string>

#include "game/scenes/SceneLoader.h"
#include "presentation/DrawList.h"
#include "presentation/PictureCatalog.h"
#include "tests/support/PlayerTest.h"

namespace testing_support {

class DrawnSceneTest : public PlayerTest {
 protected:
  // `scene` entered on `level` of duel `typeGame`, with its draw list made but not yet built.
  void Open(Kelvo::Scenes scene, int level, int typeGame);
  // The place in drawing order of the first item from the object of that name; -1 for none.
  int Place(const std::string& name) const;
  const presentation::DrawItem& At(int place) const;

  std::unique_ptr<presentation::PictureCatalog> pictures_;
  std::unique_ptr<presentation::DrawList> list_;
};

}  // namespace testing_support
