/*
 * Enters a scene in the running player and makes a draw list over that player's own pictures; a
 * test calls Open, builds `list_`, and then finds items with Place and reads them with At.
 */
#include "tests/presentation/DrawnSceneTest.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/presentation/SceneEntry.h"

namespace testing_support {

void DrawnSceneTest::Open(Kelvo::Scenes scene, int level, int typeGame) {
  ASSERT_TRUE(EnterScene(player(), scene, level, typeGame));
  pictures_ =
      std::make_unique<presentation::PictureCatalog>(player().config().assetsDir + "/Sprites");
  list_ = std::make_unique<presentation::DrawList>(*pictures_);
}

int DrawnSceneTest::Place(const std::string& name) const {
  const auto& items = list_->items();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].object && items[i].object->name() == name) return static_cast<int>(i);
  return -1;
}

const presentation::DrawItem& DrawnSceneTest::At(int place) const {
  // A -1 from Place becomes a huge index here, and at() throws on it instead of reading outside
  // the list.
  return list_->items().at(static_cast<size_t>(place));
}

}  // namespace testing_support
