// Screen bounds and aspect fitting on scenes built in code, as a table of screens: the camera
// fitted by the first listed aspect not wider than the screen, and objects pinned to each edge
// of what it then shows; and the queries without a camera.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/screen/Alignment.h"
#include "framework/screen/GetScreen.h"
#include "framework/screen/SmartRatio.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::GameObject;
using engine::Vector3;

namespace {

void Pin(const std::string& name, Alignment::hAlignment h, Alignment::vAlignment v,
         bool relative = false, float xOffset = 0, float yOffset = 0) {
  // Set up before it wakes, as a scene's values are.
  engine::Player::ConstructionScope building(engine::Player::Current());
  GameObject* go = GameObject::Create(name);
  go->transform()->localPosition = {1, 1, 2};
  auto* pin = go->AddComponent<Alignment>();
  pin->hAlign = h;
  pin->vAlign = v;
  pin->relative = relative;
  pin->xOffset = xOffset;
  pin->yOffset = yOffset;
}

// The camera first, so that everything pinned sees the fitted view.
void BuildFittedScene(engine::Scene&) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform()->localPosition = {0, 0, -10};
  cam->AddComponent<engine::Camera>()->orthographicSize = 5;
  cam->AddComponent<SmartAspectRatio>();
  using H = Alignment::hAlignment;
  using V = Alignment::vAlignment;
  Pin("Left", H::left, V::center);
  Pin("Right", H::right, V::center);
  Pin("Top", H::center, V::top);
  Pin("Bottom", H::center, V::bottom);
  Pin("BottomLeft", H::left, V::bottom);
  // 90 % of the way to the top-right corner, as fractions of the half screen.
  Pin("TopRightInset", H::right, V::top, true, 0.9f, 0.9f);
  // Not aligned: stays where it was, offset in world units.
  Pin("Offset", H::none, V::none, false, 0.5f, -0.5f);
}

class ScreenFittingTest : public testing_support::PlayerTest {
 protected:
  Vector3 At(const std::string& name) { return GameObject::Find(name)->transform()->position(); }
};

TEST_F(ScreenFittingTest, CamerasAndPinnedObjectsFitEveryScreen) {
  struct Case {
    const char* name;
    int width, height;
    float size;  // the fitted half height; the half width is size times the screen's aspect
    bool fitterStays;
  };
  const Case cases[] = {
      {"4:3, half way towards the design width", 1440, 1080, 5.7143f, false},
      {"16:10, the design width kept", 1728, 1080, 5.5556f, false},
      {"16:9, the design aspect itself", 1920, 1080, 5, true},
      {"2:1, half way", 2160, 1080, 4.7059f, false},
      {"19.5:9, by the widest row", 2340, 1080, 4.5070f, false},
      {"2.2:1, wider than any row", 2376, 1080, 4.4693f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartPlayer();
    player().screen().width = c.width;
    player().screen().height = c.height;
    engine::SceneCatalog::Register("Fitted", BuildFittedScene);
    engine::SceneManager::LoadScene("Fitted");
    player().Step();
    engine::Camera* cam = GetScreen::FindCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->orthographicSize, c.size, 1e-3);
    EXPECT_EQ(cam->GetComponent<SmartAspectRatio>() != nullptr, c.fitterStays);

    const float halfH = c.size;
    const float halfW = c.size * c.width / c.height;
    constexpr float kTol = 2e-3f;
    EXPECT_NEAR(GetScreen::width(), 2 * halfW, kTol);
    EXPECT_NEAR(GetScreen::height(), 2 * halfH, kTol);
    EXPECT_NEAR(At("Left").x, -halfW, kTol);
    EXPECT_NEAR(At("Left").y, 0, kTol);
    EXPECT_NEAR(At("Right").x, halfW, kTol);
    EXPECT_NEAR(At("Top").y, halfH, kTol);
    EXPECT_NEAR(At("Top").x, 0, kTol);
    EXPECT_NEAR(At("Bottom").y, -halfH, kTol);
    EXPECT_NEAR(At("BottomLeft").x, -halfW, kTol);
    EXPECT_NEAR(At("BottomLeft").y, -halfH, kTol);
    EXPECT_NEAR(At("TopRightInset").x, 0.9f * halfW, kTol);
    EXPECT_NEAR(At("TopRightInset").y, 0.9f * halfH, kTol);
    EXPECT_EQ(At("Offset"), (Vector3{1.5f, 0.5f, 2}));
    // Pinning keeps the depth.
    EXPECT_EQ(At("Top").z, 2);
    // A pinned point is drawn on the screen's edge.
    EXPECT_NEAR(GetScreen::WorldToScreenPoint(At("Right")).x, c.width, 0.5f);
    EXPECT_NEAR(GetScreen::ScreenToWorldPoint({0, 0, 10}).x, -halfW, kTol);
  }
}

TEST_F(ScreenFittingTest, RelativePinsCountFromTheCameraWhereverItStands) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform()->localPosition = {20, 3, -10};
  cam->AddComponent<engine::Camera>()->orthographicSize = 5;
  Pin("Inset", Alignment::hAlignment::right, Alignment::vAlignment::bottom, true, 0.9f, 0.5f);
  Pin("Centred", Alignment::hAlignment::center, Alignment::vAlignment::center, true, -0.5f, 0.5f);
  const float halfW = 5 * 1920.0f / 1080;
  EXPECT_NEAR(At("Inset").x, 20 + 0.9f * halfW, 1e-3);
  EXPECT_NEAR(At("Inset").y, 3 - 0.5f * 5, 1e-3);
  EXPECT_NEAR(At("Centred").x, 20 - 0.5f * halfW, 1e-3);
  EXPECT_NEAR(At("Centred").y, 3 + 0.5f * 5, 1e-3);

  // The authoring aid turns a place back into centred offsets.
  auto* pin = GameObject::Find("Inset")->GetComponent<Alignment>();
  pin->GetRelativePosition();
  EXPECT_EQ(pin->hAlign, Alignment::hAlignment::center);
  EXPECT_NEAR(pin->xOffset, 0.9f, 1e-4);
  EXPECT_NEAR(pin->yOffset, -0.5f, 1e-4);
}

TEST_F(ScreenFittingTest, TheSceneCameraIsTheMainOneElseTheOneNamedMainCameraElseTheFirst) {
  EXPECT_EQ(GetScreen::FindCamera(), nullptr);
  auto* first = GameObject::Create("Side")->AddComponent<engine::Camera>();
  EXPECT_EQ(GetScreen::FindCamera(), first);
  auto* named = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  EXPECT_EQ(GetScreen::FindCamera(), named);
  GameObject* tagged = GameObject::Create("Tagged");
  tagged->set_tag("MainCamera");
  auto* main = tagged->AddComponent<engine::Camera>();
  EXPECT_EQ(GetScreen::FindCamera(), main);
  // Without a camera a pin stays where it is.
  engine::Object::Destroy(first->gameObject());
  engine::Object::Destroy(named->gameObject());
  engine::Object::Destroy(tagged);
  player().Step();
  Pin("Alone", Alignment::hAlignment::left, Alignment::vAlignment::top);
  EXPECT_EQ(At("Alone"), (Vector3{1, 1, 2}));
}

}  // namespace
