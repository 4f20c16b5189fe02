// The main camera: found by its tag, and world points taken into its viewport by its position,
// orthographic size and the screen's aspect.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/PlayerTest.h"

namespace {

class CameraTest : public testing_support::PlayerTest {
 protected:
  CameraTest() { StartPlayer(); }
};

TEST_F(CameraTest, TheMainCameraIsTheOneTaggedSo) {
  engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto* go = engine::GameObject::Create("Main");
  go->set_tag("MainCamera");
  auto* camera = go->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), camera);
  go->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

TEST_F(CameraTest, WorldPointsMapIntoTheViewportByPositionSizeAndAspect) {
  player().screen().width = 2000;
  player().screen().height = 1000;
  auto* go = engine::GameObject::Create("Main");
  go->transform()->set_position({10, 5, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographicSize = 4;
  struct Case {
    engine::Vector3 world, viewport;
  };
  const Case cases[] = {
      {{10, 5, 0}, {0.5f, 0.5f, 10}},
      {{10, 9, 0}, {0.5f, 1, 10}},
      {{2, 1, -10}, {0, 0, 0}},
      {{14, 7, 1}, {0.75f, 0.75f, 11}},
  };
  for (const Case& c : cases) {
    const engine::Vector3 v = camera->WorldToViewportPoint(c.world);
    EXPECT_FLOAT_EQ(v.x, c.viewport.x);
    EXPECT_FLOAT_EQ(v.y, c.viewport.y);
    EXPECT_FLOAT_EQ(v.z, c.viewport.z);
  }
}

}  // namespace
