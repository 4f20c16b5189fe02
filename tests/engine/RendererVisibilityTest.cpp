// The notices a sprite renderer sends its object's components as it comes into some camera's
// view and leaves the view of all of them, once a frame after LateUpdate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Writes down the notices its object hears: "+" visible, "-" invisible.
class Watcher : public Component {
 public:
  void OnBecameVisible() override {
    heard += "+";
    if (onVisible) onVisible();
  }
  void OnBecameInvisible() override { heard += "-"; }
  std::string heard;
  std::function<void()> onVisible;
};

class RendererVisibilityTest : public testing_support::PlayerTest {
 protected:
  RendererVisibilityTest() {
    StartPlayer();
    eye_ = AddCamera("Eye", 0);
    // The camera's view is 2 * 5 * 16 / 9 wide: the sprite at x = 20 is seen from x > 11.1.
    GameObject* go = GameObject::Create("Figure");
    go->transform()->set_position({20, 0, 0});
    sprite_ = go->AddComponent<SpriteRenderer>();
    watcher_ = go->AddComponent<Watcher>();
  }
  Camera* AddCamera(const char* name, float x) {
    auto* camera = GameObject::Create(name)->AddComponent<Camera>();
    camera->transform()->set_position({x, 0, -10});
    return camera;
  }

  Camera* eye_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
  Watcher* watcher_ = nullptr;
};

TEST_F(RendererVisibilityTest, EachChangeOfViewIsHeardOnceInTheFrameItHappens) {
  struct Step {
    const char* label;
    float cameraX;
    bool rendererOn;
    bool objectActive;
    const char* heard;  // all notices so far
  };
  const Step steps[] = {
      {"out of view", 0, true, true, ""},
      {"panned to it", 18, true, true, "+"},
      {"still in view", 20, true, true, "+"},
      {"panned away", 0, true, true, "+-"},
      {"back again", 15, true, true, "+-+"},
      {"renderer switched off in view", 15, false, true, "+-+-"},
      {"renderer on again", 15, true, true, "+-+-+"},
      // The object's own components are inactive with it, so they hear nothing then.
      {"object switched off", 15, true, false, "+-+-+"},
      {"object on again", 15, true, true, "+-+-++"},
      {"near the view's edge, still seen", 11.2f, true, true, "+-+-++"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.label);
    sprite_->gameObject()->SetActive(s.objectActive);
    sprite_->set_enabled(s.rendererOn);
    eye_->transform()->set_position({s.cameraX, 0, -10});
    player().Step();
    EXPECT_EQ(watcher_->heard, s.heard);
  }
}

TEST_F(RendererVisibilityTest, ASecondCameraKeepsTheSpriteSeenUntilBothLookAway) {
  Camera* other = AddCamera("Other", 20);
  player().Step();
  EXPECT_EQ(watcher_->heard, "+");
  eye_->transform()->set_position({20, 0, -10});
  other->transform()->set_position({-20, 0, -10});
  player().Step();
  EXPECT_EQ(watcher_->heard, "+") << "one camera still sees it";
  eye_->set_enabled(false);
  player().Step();
  EXPECT_EQ(watcher_->heard, "+-") << "a switched-off camera sees nothing";
}

TEST_F(RendererVisibilityTest, AListenerThatSwitchesRenderersOffIsHeardOutAndTheWalkGoesOn) {
  GameObject* twin = GameObject::Create("Twin");
  twin->transform()->set_position({20, 1, 0});
  twin->AddComponent<SpriteRenderer>();
  auto* twinWatcher = twin->AddComponent<Watcher>();
  // Hearing its sprite come into view, the first object switches both renderers off.
  watcher_->onVisible = [&] {
    sprite_->set_enabled(false);
    twin->GetComponent<SpriteRenderer>()->set_enabled(false);
  };
  eye_->transform()->set_position({20, 0, -10});
  player().Step();
  EXPECT_EQ(watcher_->heard, "+-");
  EXPECT_EQ(twinWatcher->heard, "") << "switched off before its turn, it was never seen";
  player().Step();
  EXPECT_EQ(watcher_->heard, "+-");
}

}  // namespace
