// The main camera: found by its tag; world points taken into its viewport and onto the screen,
// and screen points back into the world, by its position, orthographic size and the screen's
// aspect; the camera that draws a layer on top.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/PlayerTest.h"

namespace {

// Sets up cameras on a running Player and checks how the main camera is chosen, how points convert
// between world, viewport and screen, and which camera draws a layer. The conversion tests use a
// 2000 by 1000 screen and orthographic size 4, so the view spans 16 by 8 world units around the
// camera.
class CameraTest : public testing_support::PlayerTest {
 protected:
  CameraTest() { StartPlayer(); }
};

TEST_F(CameraTest, TheMainCameraIsTheOneTaggedSo) {
  engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
  // An untagged camera is not a fallback: there is no main camera until one carries the tag.
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto* go = engine::GameObject::Create("Main");
  go->set_tag("MainCamera");
  auto* camera = go->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), camera);
  // An inactive object no longer supplies the main camera, though its tag stays.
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
  // The viewport runs from 0 to 1 with its centre at the camera. For x = 14: (14 - 10) / 16 + 0.5
  // = 0.75. The z result is the distance from the camera: 1 - (-10) = 11.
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

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
  player().screen().width = 2000;
  player().screen().height = 1000;
  auto* go = engine::GameObject::Create("Main");
  go->transform()->set_position({10, 5, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographicSize = 4;
  struct Case {
    engine::Vector3 world, screen;
  };
  // Screen points are viewport points times the screen size: 0.75 * 2000 = 1500.
  const Case cases[] = {
      {{10, 5, 0}, {1000, 500, 10}},
      {{2, 1, -10}, {0, 0, 0}},
      {{18, 9, 2}, {2000, 1000, 12}},
      {{14, 7, 1}, {1500, 750, 11}},
  };
  for (const Case& c : cases) {
    const engine::Vector3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_FLOAT_EQ(s.x, c.screen.x);
    EXPECT_FLOAT_EQ(s.y, c.screen.y);
    EXPECT_FLOAT_EQ(s.z, c.screen.z);
    // The way back needs the depth in z: 12 in front of a camera at -10 gives world z 2.
    const engine::Vector3 w = camera->ScreenToWorldPoint(c.screen);
    EXPECT_FLOAT_EQ(w.x, c.world.x);
    EXPECT_FLOAT_EQ(w.y, c.world.y);
    EXPECT_FLOAT_EQ(w.z, c.world.z);
  }
}

TEST_F(CameraTest, ALayerIsDrawnOnTopByTheLastCameraInDepthOrderThatDrawsIt) {
  auto add = [](const char* name, float depth, int mask) {
    auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    camera->depth = depth;
    // Bit n of the mask stands for layer n; ~0 draws every layer.
    camera->cullingMask = mask;
    return camera;
  };
  EXPECT_EQ(engine::Camera::Drawing(0), nullptr);
  engine::Camera* front = add("Front", 2, 1 << 5);
  engine::Camera* back = add("Back", -1, ~0);
  engine::Camera* middle = add("Middle", 0, 1 << 0);
  engine::Camera* twin = add("Twin", 0, 1 << 0);
  EXPECT_EQ(engine::Camera::allCameras(),
            (std::vector<engine::Camera*>{back, middle, twin, front}));
  // Back draws layer 5 too, but Front has the greater depth and comes later.
  EXPECT_EQ(engine::Camera::Drawing(5), front);
  EXPECT_EQ(engine::Camera::Drawing(0), twin) << "equal depths draw as found";
  EXPECT_EQ(engine::Camera::Drawing(3), back);
  // Back was the only camera with bit 3 set, so disabling it leaves that layer with none.
  back->set_enabled(false);
  EXPECT_EQ(engine::Camera::Drawing(3), nullptr);
  EXPECT_EQ(engine::Camera::Drawing(31), nullptr);
}

}  // namespace
