// Banner geometry: reference screens, estimates, placement, colour and the editor overlay.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/GUI.h"
#include "framework/ads/AdUtils.h"
#include "framework/ads/BannerDebugOverlay.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo::ADS;
using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Checks the banner arithmetic on screens of several shapes, then the overlay that draws its
// result. A screen is matched to a reference resolution by aspect, the reference gives a scale,
// the scale gives a size, and the size and position give a rectangle. Tests that set no screen
// expect the player's 1920 x 1080. The rectangle call also changes the shared GUI colour, which
// the overlay's button then shows.
class BannerGeometryTest : public testing_support::PlayerTest {
 protected:
  void SetScreen(int width, int height) {
    engine::Screen::state().width = width;
    engine::Screen::state().height = height;
  }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

void ExpectNear(Rect actual, Rect expected) {
  ExpectNear(Vector2(actual.x, actual.y), Vector2(expected.x, expected.y));
  ExpectNear(Vector2(actual.width, actual.height), Vector2(expected.width, expected.height));
}

TEST_F(BannerGeometryTest, TheNearestReferenceScreenIsChosen) {
  struct Case {
    float aspect;
    Vector2 resolution;
  };
  // The nearest aspect wins: 1.4 is 0.07 from 4:3 and 0.27 from 5:3, so it takes 2048 x 1536,
  // while 2.03 is 0.03 from 1110 / 540 and 0.25 from 16:9.
  std::vector<Case> cases = {
      {1.0f, {2048, 1536}}, {1.4f, {2048, 1536}}, {1.6f, {800, 480}},
      {1920.0f / 1080, {1920, 1080}},
      {1.5f, {800, 480}},  // as far from 4:3 as from 5:3: the larger aspect
      {2.03f, {1110, 540}}, {3.0f, {1110, 540}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.aspect);
    EXPECT_EQ(AdUtils::GetBannerProp(c.aspect).resolution, c.resolution);
  }
}

TEST_F(BannerGeometryTest, SizesAreEstimatedFromTheReferenceScreen) {
  struct Case {
    const char* name;
    std::optional<AdSize> size;
    float width, height;
    Vector2 expected;
  };
  // The scale is the screen's long side over the reference's, times the reference's own factor.
  // For 2960 x 1440 that is 2960 / 1110 x 1.65 = 4.4, so 320 x 50 becomes 1408 x 220. An upright
  // screen gives the same size as the same screen on its side. A smart banner takes its width from
  // the current screen, so only its height follows the width and height passed in: 132 at factor
  // 3.3, 60 at factor 1.5.
  std::vector<Case> cases = {
      {"standard on 1920 x 1080 (scale 1 x 3.3)", AdSize::Standard_banner_320x50, 1920, 1080,
       {1056, 165}},
      {"the same screen upright", AdSize::Standard_banner_320x50, 1080, 1920, {1056, 165}},
      {"smart: the screen's width", AdSize::Smart_banner, 1920, 1080, {1920, 132}},
      {"none as smart", std::nullopt, 1920, 1080, {1920, 132}},
      {"smart on another screen keeps the current width", AdSize(1, 1), 800, 480, {1920, 60}},
      {"standard on 800 x 480", AdSize::Standard_banner_320x50, 800, 480, {480, 75}},
      {"medium rectangle on 2048 x 1536", AdSize::IAB_medium_rectangle_300x250, 2048, 1536,
       {600, 500}},
      {"standard on 2960 x 1440 (scale 2.667 x 1.65)", AdSize::Standard_banner_320x50, 2960, 1440,
       {1408, 220}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(AdUtils::GetAdSizeForScreen(c.size, c.width, c.height), c.expected);
  }
  // The short form must agree with the first row, as the player's screen is 1920 x 1080.
  ExpectNear(AdUtils::GetAdSizeForCurrentScreen(AdSize::Standard_banner_320x50), {1056, 165});
}

TEST_F(BannerGeometryTest, TheBannerIsPlacedByItsPosition) {
  struct Case {
    AdPosition position;
    Vector2 corner;
  };
  // On 1920 x 1080 a 1056 x 165 banner leaves 864 x 915 free. Left and top take 0, right and
  // bottom take all of it, and the centred places take half, 432 and 457.5. Undefined and a value
  // outside the enum both fall back to the top-left corner.
  std::vector<Case> cases = {
      {AdPosition::Top_Centered, {432, 0}},       {AdPosition::Top_Left, {0, 0}},
      {AdPosition::Top_Right, {864, 0}},          {AdPosition::Bottom_Centered, {432, 915}},
      {AdPosition::Bottom_Left, {0, 915}},        {AdPosition::Bottom_Right, {864, 915}},
      {AdPosition::Middle_Centered, {432, 457.5f}}, {AdPosition::Middle_Left, {0, 457.5f}},
      {AdPosition::Middle_Right, {864, 457.5f}},  {AdPosition::Undefined, {0, 0}},
      {static_cast<AdPosition>(42), {0, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    EXPECT_EQ(AdUtils::GetBannerTopLeftCorner(c.position, {1056, 165}), c.corner);
  }
}

TEST_F(BannerGeometryTest, TheRectangleIsSizedForTheGivenShapeAndSetsTheColour) {
  // At 2048 x 1536 the banner is 640 x 100, so bottom centre is x = (2048 - 640) / 2 = 704 and y =
  // 1536 - 100 = 1436. For 16:9 the scale is 3.52 and the banner 1126.4 x 176, yet it is still
  // placed within 2048 x 1536.
  SetScreen(2048, 1536);
  // Aspect 0: as on this screen (scale 1 x 2).
  ExpectNear(AdUtils::GetBannerRect(AdSize::Standard_banner_320x50, AdPosition::Bottom_Centered, 0),
             {704, 1436, 640, 100});
  // As on a 16:9 screen (scale 2048 / 1920 x 3.3), placed within this one.
  ExpectNear(AdUtils::GetBannerRect(AdSize::Standard_banner_320x50, AdPosition::Bottom_Centered,
                                    16.0f / 9),
             {460.8f, 1360, 1126.4f, 176});

  struct Case {
    Color given, drawn;
  };
  // A fully clear colour stands for white, and the alpha becomes 0.5 whatever was given. Black
  // with alpha 0.2 is not clear, so it stays black.
  std::vector<Case> cases = {
      {Color::clear(), {1, 1, 1, 0.5f}},
      {{1, 0, 0, 1}, {1, 0, 0, 0.5f}},
      {{0, 0, 0, 0.2f}, {0, 0, 0, 0.5f}},
  };
  for (auto& c : cases) {
    // The rectangle is ignored here, since the colour is left behind in the GUI state.
    AdUtils::GetBannerRect(std::nullopt, AdPosition::Top_Left, 0, c.given);
    EXPECT_EQ(engine::GUI::color, c.drawn);
  }
}

TEST_F(BannerGeometryTest, TheOverlayDrawsOnlyInTheEditor) {
  struct Case {
    engine::RuntimePlatform platform;
    bool draws;
  };
  std::vector<Case> cases = {
      {engine::RuntimePlatform::WindowsEditor, true},
      {engine::RuntimePlatform::LinuxEditor, true},
      {engine::RuntimePlatform::Android, false},
      {engine::RuntimePlatform::WindowsPlayer, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(engine::PlatformName(c.platform));
    StartPlayer({.platform = c.platform});
    auto* overlay = engine::GameObject::Create("banner")->AddComponent<BannerDebugOverlay>();
    // The size and position keep their defaults, which the expected text and rectangle show to be
    // 320 x 50 at the bottom centre.
    overlay->label = "Small";
    player().Step();

    const auto& drawn = engine::GUI::drawn();
    if (!c.draws) {
      EXPECT_TRUE(drawn.empty());
      continue;
    }
    // Stops the test here if the count is wrong, because the next lines index the first element.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, engine::GUIElement::Kind::Button);
    ExpectNear(drawn[0].rect, {432, 915, 1056, 165});
    EXPECT_EQ(drawn[0].text,
              "Small(320 : 50)\nDebug content overlap at\n800x480 and 2960x1440 resolutions");
    EXPECT_EQ(drawn[0].color, (Color{1, 1, 1, 0.5f}));
  }
}

}  // namespace
