// Banner sizes: equality with and without a size, their text, and pixels at several densities.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Screen.h"
#include "framework/ads/AdSize.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo::ADS;
using engine::Vector2;

namespace {

using AdSizeTest = testing_support::PlayerTest;

// Compares banner sizes, prints them and converts them to pixels, with an empty optional standing
// for no size at all. Equality rests on width and height: a freshly made 320 x 50 equals the named
// constant, and a plain 1 x 1 equals the smart banner. Each pair is put to both operators, so ==
// and != cannot drift apart. The conversion depends on the screen's density, which the last test
// sets anew for each row.
TEST_F(AdSizeTest, SizesAreEqualByTheirUnitsAndNoneEqualsOnlyNone) {
  struct Case {
    const char* name;
    std::optional<AdSize> a, b;
    bool equal;
  };
  std::vector<Case> cases = {
      {"a new 320 x 50 and the standard banner", AdSize(320, 50), AdSize::Standard_banner_320x50,
       true},
      {"1 x 1 and the smart banner", AdSize(1, 1), AdSize::Smart_banner, true},
      {"other heights", AdSize::Standard_banner_320x50, AdSize::Large_banner_320x100, false},
      {"a size and none", AdSize::Standard_banner_320x50, std::nullopt, false},
      {"none and a size", std::nullopt, AdSize::Smart_banner, false},
      {"none and none", std::nullopt, std::nullopt, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
}

TEST_F(AdSizeTest, TextAndVector) {
  EXPECT_EQ(AdSize::Standard_banner_320x50.ToString(), "(320 : 50)");
  EXPECT_EQ(AdSize::IAB_SkyScraper_160x600.ToString(), "(160 : 600)");
  EXPECT_EQ(AdSize::IAB_leaderboard_728x90.ToVector2(), Vector2(728, 90));
}

// The factor is dpi / 160. At 420 it is 2.625, so 320 x 50 becomes 840 x 131.25 and 300 x 250
// becomes 787.5 x 656.25: fractions are kept, not rounded.
TEST_F(AdSizeTest, PixelsAreUnitsTimesDpiOver160) {
  struct Case {
    float dpi;
    Vector2 standard;  // 320 x 50
    Vector2 medium;    // 300 x 250
  };
  std::vector<Case> cases = {
      {160, {320, 50}, {300, 250}},     {240, {480, 75}, {450, 375}},
      {320, {640, 100}, {600, 500}},    {420, {840, 131.25f}, {787.5f, 656.25f}},
      {480, {960, 150}, {900, 750}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    // Has to come before the conversions, which read the density when they are called and do not
    // keep an earlier one.
    engine::Screen::state().dpi = c.dpi;
    EXPECT_EQ(AdSize::Standard_banner_320x50.ConvertToPixels(), c.standard);
    EXPECT_EQ(AdSize::ConvertToPixels(AdSize::IAB_medium_rectangle_300x250), c.medium);
    // No size gives a zero vector at any density, so callers need not test for it first.
    EXPECT_EQ(AdSize::ConvertToPixels(std::nullopt), Vector2(0, 0));
  }
}

}  // namespace
