// The shop on its code-built scene, tapped as a child taps it: costumes bought with coins and
// put on, the previews dressed on the next frame, item packs counted and paid, refusals that
// change nothing, and the way in from the main menu and back.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "framework/FrameworkTemplates.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/menu/MainMenuScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneLoader.h"
#include "game/shop/PumbleShop.h"
#include "game/shop/RuvoShop.h"
#include "game/shop/ShopClothes.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopScene.h"
#include "tests/support/PlayerTest.h"

using engine::GameObject;
using engine::PlayerPrefs;
using Kelvo::SceneLoader;
using Kelvo::Scenes;

namespace {

// The menu and the shop are registered from their builders, and the tests enter through
// SceneLoader as the game does. OpenShop sets the purse and waits until the shop can be tapped;
// Tapped then gives a tap its two frames. Results are read three ways: the objects on screen, the
// preferences in memory, and the stored file through Stored.
class ShopTest : public testing_support::PlayerTest {
 protected:
  ShopTest() {
    Kelvo::RegisterFrameworkTemplates();
    Kelvo::RegisterGameScenes();
    engine::SceneCatalog::Register("MainMenu", BuildMainMenuScene);
    engine::SceneCatalog::Register("Shop", BuildShopScene);
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(),
        Languages::Language::English);
    player().Boot();
  }
  bool Settled(Scenes scene) {
    // Gives up after 10 s and returns false, which the callers' assertions report.
    return player().RunUntil(
        [&] { return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene; },
        10);
  }
  // The shop, uncovered, with `coins`.
  void OpenShop(int coins) {
    // Set before the switch, so the shop opens with this purse already in place.
    PlayerPrefs::SetInt("Coin", coins);
    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Shop));
    ASSERT_TRUE(Settled(Scenes::Shop));
    // The fade cover can outlast the transition, and a tap is meant to reach the shop rather than
    // the cover.
    ASSERT_TRUE(player().RunUntil([] { return !GameObject::Find("FadeScreen"); }, 2));
  }
  // The frame that handles a tap, and the next, in which the shop shows what the tap did.
  void Tapped() {
    player().Step();
    player().Step();
  }
  static ShopClothes* Costume(const std::string& name) {
    // The shop must be open and the name complete, such as "Ruvo_costume2", since the found object
    // is used without a null check.
    return GameObject::Find("Costume " + name)->GetComponent<ShopClothes>();
  }
  static bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }
  static bool Ticked(const std::string& name) {
    // Looks at the whole hierarchy, so a tick inside a hidden box counts as unticked.
    return Costume(name)->Checkmark->gameObject()->activeInHierarchy();
  }
  static engine::SkeletonAnimation* Figure(const std::string& name) {
    return GameObject::Find(name)->GetComponent<engine::SkeletonAnimation>();
  }
  // What is kept on disk now, without a further save.
  engine::PrefsStore Stored() {
    // Opens a second store on the same file, so it shows what a save has written and not what the
    // preferences merely hold in memory.
    return engine::PrefsStore((data_.path() / "data" / "prefs.sqlite").string());
  }
};

TEST_F(ShopTest, WithNothingStoredEveryCostumeShowsItsPriceAndTheFiguresTheirOwnLook) {
  OpenShop(0);
  for (const char* owner : {"Ruvo", "Pumble"})
    for (const char* costume : {"costume1", "costume2", "costume3", "costume4"}) {
      const std::string name = std::string(owner) + "_" + costume;
      SCOPED_TRACE(name);
      EXPECT_TRUE(Shown("Buy " + name));
      EXPECT_FALSE(Shown("Wear " + name));
      const ShopClothes* c = Costume(name);
      EXPECT_EQ(c->BtnText->text, std::to_string(c->Price));
      // No coins means no price can be paid, so each buy button is greyed out.
      EXPECT_FALSE(c->Btn->interactable);
    }
  EXPECT_EQ(Figure("Ruvo")->skeleton().skinName(), "default");
  EXPECT_EQ(Figure("Pumble")->skeleton().skinName(), "default");
  EXPECT_EQ(GameObject::Find("Coins")->GetComponentInChildren<engine::Text>()->text, "0");
}

// One attempt to buy costume2 for Ruvo. The lists put a semicolon before each id, so buying it
// after ";costume4" gives ";costume4;costume2".
struct Purchase {
  const char* name;
  int coins;
  int price;
  const char* before;  // the owner's bought list
  // Selects the expected save count, button and disk check.
  bool bought;
  int coinsAfter;
  const char* after;
};

TEST_F(ShopTest, ACostumeIsPaidAndKeptInOneSaveOnlyFromEnoughCoins) {
  const Purchase cases[] = {
      {"enough", 10, 8, "", true, 2, ";costume2"},
      {"exactly enough", 8, 8, "", true, 0, ";costume2"},
      {"after another", 20, 8, ";costume4", true, 12, ";costume4;costume2"},
      {"one coin short", 7, 8, "", false, 7, ""},
      {"none at all", 0, 8, "", false, 0, ""},
  };
  for (const Purchase& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored before the shop opens, and reset for each case because the cases share one player.
    PlayerPrefs::SetString("clothes:buy:Ruvo", c.before);
    PlayerPrefs::SetString("clothes:buy:Pumble", "");
    OpenShop(c.coins);
    // The case sets its own price, so the scene's price may change without touching this test. The
    // step after it lets the button take on the state for the new price.
    Costume("Ruvo_costume2")->Price = c.price;
    player().Step();
    // Counted after the setup, so the difference below belongs to the tap alone.
    const int saves = PlayerPrefs::saveCount();
    // A greyed-out price takes no tap.
    ASSERT_TRUE(player().TapObject("Buy Ruvo_costume2"));
    Tapped();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), c.coinsAfter);
    EXPECT_EQ(PlayerPrefs::GetString("clothes:buy:Ruvo"), c.after);
    EXPECT_EQ(PlayerPrefs::GetString("clothes:buy:Pumble"), "");
    // Coins and costume go out in a single save, so the file cannot hold the payment without the
    // costume.
    EXPECT_EQ(PlayerPrefs::saveCount() - saves, c.bought ? 1 : 0);
    EXPECT_EQ(Shown("Wear Ruvo_costume2"), c.bought);
    EXPECT_EQ(Shown("Buy Ruvo_costume2"), !c.bought);
    // Bought, not worn: the box is there unticked.
    EXPECT_FALSE(Ticked("Ruvo_costume2"));
    EXPECT_EQ(PlayerPrefs::GetString("clothes:wear:Ruvo"), "");
    // A greyed-out button does nothing, so no window opens either; the window belongs to a
    // purchase that is tried and fails.
    EXPECT_FALSE(Shown("NotEnoughMoney"));
    if (c.bought) {
      // For 10 coins and a price of 8, the file itself must hold 2 and the new list.
      EXPECT_EQ(Stored().GetInt("Coin"), c.coinsAfter);
      EXPECT_EQ(Stored().GetString("clothes:buy:Ruvo"), c.after);
    }
  }
}

TEST_F(ShopTest, ABuyThatFindsTheCoinsShortOpensTheWindowChangesNothingAndTheWindowCloses) {
  struct Case {
    const char* name;
    int coins;
    // A price of -3 must be refused: subtracting it would turn 5 coins into 8.
    int price;
  } cases[] = {{"spent meanwhile", 5, 6}, {"a price below zero", 5, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenShop(c.coins);
    ShopClothes* costume = Costume("Pumble_costume1");
    costume->Price = c.price;
    // Called directly and with no frame in between, because after a frame the button could be
    // greyed out and a tap would not get this far.
    costume->BtnListener();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), c.coins);
    EXPECT_EQ(PlayerPrefs::GetString("clothes:buy:Pumble"), "");
    ASSERT_TRUE(Shown("NotEnoughMoney"));
    // The new window gets a frame before its Close button is tapped.
    player().Step();
    ASSERT_TRUE(player().TapObject("Close"));
    Tapped();
    EXPECT_FALSE(Shown("NotEnoughMoney"));
  }
}

TEST_F(ShopTest, ABoughtCostumeIsPaidForOnceHoweverOftenItIsBought) {
  PlayerPrefs::SetString("clothes:buy:Ruvo", ";costume1");
  OpenShop(30);
  // Two taps within one frame reach the buy button before it changes over.
  Costume("Ruvo_costume1")->BuyClothes();
  // costume1 is already in the list, so buying it costs nothing. costume3 is bought twice in the
  // same frame and paid once, leaving 30 less one price.
  Costume("Ruvo_costume3")->BuyClothes();
  Costume("Ruvo_costume3")->BuyClothes();
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 30 - Costume("Ruvo_costume3")->Price);
  EXPECT_EQ(PlayerPrefs::GetString("clothes:buy:Ruvo"), ";costume1;costume3");
}

TEST_F(ShopTest, PuttingOnACostumeTicksOnlyItsBoxAndDressesThatOwnerOnTheNextFrame) {
  PlayerPrefs::SetString("clothes:buy:Ruvo", ";costume2;costume4");
  PlayerPrefs::SetString("clothes:buy:Pumble", ";costume3");
  OpenShop(0);
  // The rows build on each other: the hero still wears Costume4 in the third, when only the host
  // changes.
  struct Step {
    const char* tap;
    // The hero's skins are spelt with a capital and the host's without, though the stored ids are
    // lower case for both.
    const char* heroSkin;
    const char* hostSkin;
    const char* ticked;
    const char* unticked;
  } steps[] = {
      {"Wear Ruvo_costume2", "Costume2", "default", "Ruvo_costume2", "Ruvo_costume4"},
      {"Wear Ruvo_costume4", "Costume4", "default", "Ruvo_costume4", "Ruvo_costume2"},
      {"Wear Pumble_costume3", "Costume4", "costume3", "Pumble_costume3", "Ruvo_costume2"},
  };
  const int saves = PlayerPrefs::saveCount();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tap);
    ASSERT_TRUE(player().TapObject(s.tap));
    Tapped();
    EXPECT_EQ(Figure("Ruvo")->skeleton().skinName(), s.heroSkin);
    EXPECT_EQ(Figure("Pumble")->skeleton().skinName(), s.hostSkin);
    EXPECT_TRUE(Costume(s.ticked)->IsWorn());
    EXPECT_TRUE(Ticked(s.ticked));
    EXPECT_FALSE(Ticked(s.unticked));
  }
  // The same costume id bought for the hero is not the host's.
  EXPECT_TRUE(Shown("Buy Pumble_costume2"));
  // A single id without a semicolon, unlike the bought list: putting on a costume replaces the one
  // before.
  EXPECT_EQ(PlayerPrefs::GetString("clothes:wear:Ruvo"), "costume4");
  EXPECT_EQ(PlayerPrefs::GetString("clothes:wear:Pumble"), "costume3");
  // Putting on waits for the next save.
  EXPECT_EQ(PlayerPrefs::saveCount(), saves);
}

TEST_F(ShopTest, AnItemPackIsCountedAndPaidInOneSavedStepOnlyFromEnoughCoins) {
  // The pairs sit on both sides of the price: 10 coins buy the diamond pack and 9 do not. A
  // refusal must leave the owned count as it was, 2 or 8.
  struct Case {
    const char* pack;
    const char* key;
    int coins;
    int owned;
    bool bought;
  } cases[] = {
      {"diamond", "diamondShovel", 10, 0, true},
      {"diamond", "diamondShovel", 9, 2, false},
      {"shovels", "shovelCount", 40, 8, true},
      {"shovels", "shovelCount", 0, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + " from " + std::to_string(c.coins));
    PlayerPrefs::SetInt(c.key, c.owned);
    OpenShop(c.coins);
    // Kept across the tap, so the same pack's count label can be checked before and after.
    const ShopItem* pack =
        GameObject::Find(std::string("Pack ") + c.pack)->GetComponent<ShopItem>();
    EXPECT_EQ(pack->PriceText->text, std::to_string(pack->Price));
    EXPECT_EQ(pack->CountItem->text, std::to_string(c.owned));
    // Taken once the shop is open, so only the purchase is measured.
    const int saves = PlayerPrefs::saveCount();
    ASSERT_TRUE(player().TapObject(std::string("Buy ") + c.pack));
    Tapped();
    // The pack's own CountProduct and Price are used, so the test holds for other pack sizes.
    const int owned = c.owned + (c.bought ? pack->CountProduct : 0);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), owned);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), c.coins - (c.bought ? pack->Price : 0));
    EXPECT_EQ(pack->CountItem->text, std::to_string(owned));
    EXPECT_EQ(PlayerPrefs::saveCount() - saves, c.bought ? 1 : 0);
    if (c.bought) {
      EXPECT_EQ(Stored().GetInt(c.key), owned);
    }
  }
}

TEST_F(ShopTest, APackForCashAddsItsItemsWithoutCoinsOrASave) {
  OpenShop(3);
  auto* pack = GameObject::Find("Pack diamond")->GetComponent<ShopItem>();
  // Makes Buy take the path that asks for no coins; the 3 in the purse must remain.
  pack->BuyForCash = true;
  PlayerPrefs::SetInt("diamondShovel", 1);
  const int saves = PlayerPrefs::saveCount();
  pack->Buy();
  EXPECT_EQ(PlayerPrefs::GetInt("diamondShovel"), 1 + pack->CountProduct);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 3);
  // Unlike a purchase with coins, the added items stay in memory until something else saves.
  EXPECT_EQ(PlayerPrefs::saveCount(), saves);
}

TEST_F(ShopTest, ATapOnTheHostMakesItTalkUntilTheLineEnds) {
  OpenShop(0);
  engine::SkeletonAnimation* host = Figure("Pumble");
  ASSERT_TRUE(player().TapObject("Pumble"));
  Tapped();
  EXPECT_TRUE(Kelvo::AudioController::IsSoundPlaying("hp - 42", Kelvo::StreamGroup::FX));
  // The talking clip starts along with the line.
  EXPECT_EQ(host->state().GetCurrent(0)->animationName(), "Say");
  // Idle1 must return by itself, with no second tap, within 5 s.
  ASSERT_TRUE(player().RunUntil(
      [&] { return host->state().GetCurrent(0)->animationName() == "Idle1"; }, 5));
}

TEST_F(ShopTest, TheMenusShopButtonLeadsInAndTheBackButtonOut) {
  ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::MainMenu));
  ASSERT_TRUE(Settled(Scenes::MainMenu));
  // The menu needs the same wait as OpenShop before its button can be tapped; the shop gets it
  // again below, as it is entered here without that helper.
  ASSERT_TRUE(player().RunUntil([] { return !GameObject::Find("FadeScreen"); }, 2));
  ASSERT_TRUE(player().TapObject("Shop"));
  ASSERT_TRUE(Settled(Scenes::Shop));
  ASSERT_TRUE(player().RunUntil([] { return !GameObject::Find("FadeScreen"); }, 2));
  ASSERT_TRUE(player().TapObject("Back"));
  EXPECT_TRUE(Settled(Scenes::MainMenu));
}

}  // namespace
