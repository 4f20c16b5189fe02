// Immediate-mode rectangles: what OnGUI draws each frame and which button a tap presses.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/GUI.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

struct Overlay : Component {
  int pressed = 0;
  void OnGUI() override {
    GUI::color = Color(1, 0, 0);
    GUI::Label({0, 0, 100, 20}, "size");
    if (GUI::Button({10, 40, 100, 50}, "Refresh")) ++pressed;
  }
};

class GUITest : public testing_support::PlayerTest {};

TEST_F(GUITest, DrawsEachFrameAndButtonsAnswerTapsInsideThem) {
  auto* overlay = GameObject::Create("overlay")->AddComponent<Overlay>();
  player().Step();
  ASSERT_EQ(GUI::drawn().size(), 2u);
  EXPECT_EQ(GUI::drawn()[1].text, "Refresh");
  EXPECT_EQ(GUI::drawn()[1].color, Color(1, 0, 0));

  const float h = static_cast<float>(Screen::height());
  player().Tap({50, h - 60});  // inside: 60 px below the top edge
  player().Step();
  player().Tap({50, h - 10});  // above the button
  player().Step();
  EXPECT_EQ(overlay->pressed, 1);
  EXPECT_EQ(GUI::drawn().size(), 2u);  // a new list each frame, not a growing one
}

}  // namespace
