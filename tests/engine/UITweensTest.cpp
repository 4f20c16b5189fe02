// UI tween shortcuts: colours and alphas move over the duration and end on their targets.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Starts tweens of one second on an image or a canvas group, then advances the player's clock and
// compares the values halfway and after the end. A second test destroys the object under a running
// tween and watches the handle instead of the value.
class UITweensTest : public testing_support::PlayerTest {};

TEST_F(UITweensTest, ColourAndAlphaReachTheirTargets) {
  // Pairs the call that starts a tween with a reader of the value it moves, so colours and a
  // group's single alpha go through the same checks. The group's alpha is wrapped in black to make
  // it comparable as a colour.
  struct Case {
    const char* name;
    std::function<void(Image*, CanvasGroup*)> start;
    std::function<Color(Image*, CanvasGroup*)> read;  // what moves, as a colour
    Color from, to;
  };
  const Color red{1, 0, 0, 1};
  const Case cases[] = {
      {"graphic colour",
       [](Image* i, CanvasGroup*) {
         UITweens::ToColor(i, {0, 0, 1, 0.5f}, 1);
       },
       [](Image* i, CanvasGroup*) { return i->color; },
       red,
       {0, 0, 1, 0.5f}},
      {"graphic alpha keeps its colour",
       [](Image* i, CanvasGroup*) { UITweens::Fade(i, 0, 1); },
       [](Image* i, CanvasGroup*) { return i->color; },
       red,
       {1, 0, 0, 0}},
      {"group alpha",
       [](Image*, CanvasGroup* g) { UITweens::Fade(g, 0.25f, 1); },
       [](Image*, CanvasGroup* g) { return Color(0, 0, 0, g->alpha); },
       {0, 0, 0, 1},
       {0, 0, 0, 0.25f}},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::CreateUI(c.name);
    auto* image = go->AddComponent<Image>();
    // Set before the tween starts, because the movement begins from the present colour. The group
    // needs no such line: its case expects it to start at alpha 1.
    image->color = red;
    auto* group = go->AddComponent<CanvasGroup>();
    c.start(image, group);
    player().RunFor(0.5f);
    // At 0.5 s of 1 s the value must have left its start without having arrived, which rules out a
    // tween that jumps at either end.
    Color mid = c.read(image, group);
    EXPECT_NE(mid, c.from) << c.name;
    EXPECT_NE(mid, c.to) << c.name;
    // Brings the total to 1.1 s, just past the duration. The comparison that follows is exact, so
    // the tween has to land on its target and neither stop short nor overshoot.
    player().RunFor(0.6f);
    EXPECT_EQ(c.read(image, group), c.to) << c.name;
  }
}

TEST_F(UITweensTest, AFadeOfADestroyedGraphicEndsQuietly) {
  GameObject* go = GameObject::CreateUI("Gone");
  auto handle = UITweens::Fade(go->AddComponent<Image>(), 0, 1);
  player().Step();
  // The step before this lets the tween get under way, so its target vanishes in the middle. The
  // handle is held separately and can still be asked once the full second has passed.
  Object::Destroy(go);
  player().RunFor(1.2f);
  EXPECT_FALSE(handle->IsPlaying());
}

}  // namespace
