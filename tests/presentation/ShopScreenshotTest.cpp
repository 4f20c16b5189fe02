// The shop drawn in a real window (a virtual display in the suite): its cards and gold price
// buttons show, a costume put on shows on the hero's preview in the next frame's picture, and
// the window for too few coins covers the shop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/shop/ShopClothes.h"
#include "presentation/GameView.h"
#include "tests/presentation/SceneEntry.h"
#include "tests/presentation/WindowTest.h"

namespace {

using Kelvo::Scenes;
using testing_support::CountNear;
using testing_support::HasDisplay;

class ShopScreenshotTest : public testing_support::WindowTest {};

TEST_F(ShopScreenshotTest, TheShopShowsItsCardsTheCostumeTheHeroPutsOnAndTheWindowForTooFewCoins) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  engine::PlayerPrefs::SetInt("Coin", 12);
  engine::PlayerPrefs::SetString("clothes:buy:Ruvo", ";costume1");
  presentation::GameView view;
  ASSERT_TRUE(view.Open("treasure-dig test", 1280, 720));
  ASSERT_TRUE(testing_support::EnterScene(player(), Scenes::Shop, 1, 2));
  player().RunFor(1);

  const engine::Texture2D plain = Shot(view, data_.path() / "shop.png");
  ASSERT_EQ(plain.width(), 1280);
  EXPECT_GT(CountNear(plain.pixels(), 0xFFF4DC), 40000) << "the cards' cream";
  EXPECT_GT(CountNear(plain.pixels(), 0xFFC83D), 8000) << "the gold price buttons";

  ASSERT_TRUE(player().TapObject("Wear Ruvo_costume1"));
  player().RunFor(0.5f);
  const engine::Texture2D dressed = Shot(view, data_.path() / "shop-dressed.png");
  // The preview's clothes and cap turn from the hero's green to the sailor's blue.
  EXPECT_GT(CountNear(dressed.pixels(), 0x3FA7D6) - CountNear(plain.pixels(), 0x3FA7D6), 1500);
  EXPECT_LT(CountNear(dressed.pixels(), 0x3BB273), CountNear(plain.pixels(), 0x3BB273) - 1500);

  // The window for too few coins lies over the shop with its crossed-out coin.
  engine::GameObject::Find("Costume Pumble_costume4")->GetComponent<ShopClothes>()->BuyClothes();
  player().RunFor(0.2f);
  const engine::Texture2D refused = Shot(view, data_.path() / "shop-no-coins.png");
  EXPECT_GT(CountNear(refused.pixels(), 0xE8463A) - CountNear(dressed.pixels(), 0xE8463A), 2000);
}

}  // namespace
