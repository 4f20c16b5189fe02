// Sizes are in units of the scene canvas (800 x 600 reference, expanded to the screen).
#include "game/shop/ShopScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/localization/LanguageTextKey.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/pieces/PiecePrefs.h"
#include "game/scenes/GoToSceneButton.h"
#include "game/scenes/SceneBuilding.h"
#include "game/shop/CoinCounter.h"
#include "game/shop/PumbleShop.h"
#include "game/shop/RuvoShop.h"
#include "game/shop/ShopClothes.h"
#include "game/shop/ShopItem.h"

using engine::GameObject;
using Kelvo::CanvasConstructor;
using Clothes = ShopClothes::Clothes;
using Owner = ShopClothes::ClothesFor;

namespace {

constexpr engine::Color kInk = engine::Color::FromBytes(74, 46, 25);
// The alpha of 140 out of 255 leaves the shop dimly visible behind the window.
constexpr engine::Color kNightCover = engine::Color::FromBytes(20, 33, 61, 140);
// With all four anchors at one half, a placement's x and y are offsets from the parent's centre,
// and its size does not stretch with the parent.
constexpr CanvasConstructor::Anchor kCentre{0.5f, 0.5f, 0.5f, 0.5f};

// Costumes cost more the further down the list; each level played to its end pays 3 coins.
constexpr int kCostumePrices[] = {6, 9, 12, 15};

// Images ignore taps unless `takesTaps` is set, so decoration does not become a tap target of its
// own.
engine::Image* AddImage(const std::string& name, engine::Transform* parent, engine::Rect placement,
                        const std::string& sprite, bool takesTaps = false) {
  engine::Image* image = AddCanvasImage(name, parent, kCentre, placement, sprite);
  image->raycastTarget = takesTaps;
  return image;
}

engine::Text* AddLabel(const std::string& name, engine::Transform* parent, engine::Rect placement,
                       int fontSize) {
  engine::Text* text = CanvasConstructor::AddText(parent, kCentre, placement, 0.5f, 0.5f);
  text->gameObject()->set_name(name);
  text->fontSize = fontSize;
  text->color = kInk;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return text;
}

// The image must take taps, since it is both the button's touch area and the graphic its
// transitions act on.
engine::Button* AddButton(const std::string& name, engine::Transform* parent,
                          engine::Rect placement, const std::string& sprite) {
  engine::Image* image = AddImage(name, parent, placement, sprite, true);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = image;
  return button;
}

// A gold price button: a coin and the price beside it, which `text` receives.
engine::Button* AddPriceButton(const std::string& name, engine::Transform* parent,
                               engine::Rect placement, engine::Text*& text) {
  // The contents follow the button's width. At 100 x 58 the coin sits at x = -50 + 26 = -24 and
  // the label is 48 wide and 50 high; a width of 110 moves the coin to -29 and widens the label to
  // 58.
  engine::Button* button = AddButton(name, parent, placement, "shop_price");
  AddImage("Coin", button->transform(), {-placement.width / 2 + 26, 0, 38, 38}, "coin");
  text = AddLabel("Price", button->transform(), {14, 0, placement.width - 52, placement.height - 8},
                  40);
  return button;
}

// The window that says the coins are short; a tap on its close button or beside it shuts it.
GameObject* AddNotEnoughMoneyWindow(engine::Transform* canvas) {
  engine::RectTransform* rect = nullptr;
  // An empty full-canvas parent holds the blocker and the panel, so switching this one object
  // shows or hides both.
  GameObject* window = CanvasConstructor::AddObject("NotEnoughMoney", canvas, rect);
  rect->Stretch();
  engine::RectTransform* blockerRect = nullptr;
  // Created before the panel, so it lies behind it: taps beside the panel land here and do not
  // reach the shop underneath.
  GameObject* blocker = CanvasConstructor::AddObject("Blocker", window->transform(), blockerRect);
  blockerRect->Stretch();
  auto* cover = blocker->AddComponent<engine::Image>();
  cover->color = kNightCover;
  auto* beside = blocker->AddComponent<engine::Button>();
  // Without a transition the cover does not change its tint when pressed.
  beside->transition = engine::Selectable::Transition::None;

  // The panel takes taps itself; otherwise a tap on its empty area would fall through to the
  // blocker and shut the window.
  engine::Image* panel =
      AddImage("Panel", window->transform(), {0, 0, 460, 276}, "panel_warning", true);
  AddImage("NoCoins", panel->transform(), {0, 58, 120, 100}, "shop_no_coins");
  engine::Text* message = AddLabel("Message", panel->transform(), {0, -22, 400, 56}, 36);
  // Lets a longer translation shrink to fit the 400 x 56 box.
  message->resizeTextForBestFit = true;
  message->text = "Not enough coins";
  message->gameObject()->AddComponent<Kelvo::Localization::LanguageTextKey>()->text_key =
      "shop_not_enough_coins";
  // The panel reaches 230 to the right and 138 up from its centre, so the button at (205, 115)
  // straddles its top-right corner.
  engine::Button* close = AddButton("Close", panel->transform(), {205, 115, 80, 80}, "btn_Close");

  // The callbacks capture a Ref instead of the raw pointer and test it before use.
  engine::Ref<GameObject> kept(window);
  for (engine::Button* shut : {close, beside})
    shut->onClick.Subscribe([kept] {
      if (kept) kept->SetActive(false);
    });
  // Stays hidden until a refused costume purchase activates it.
  window->SetActive(false);
  return window;
}

// One costume's card: its picture, and below it either the price to buy it or the box to put
// it on, both handled by the card's ShopClothes.
void AddCostume(engine::Transform* canvas, Owner owner, Clothes clothes, float x, float y,
                GameObject* notEnoughMoney) {
  // For example "Ruvo_costume1", which also completes the picture's sprite name,
  // "shop_Ruvo_costume1". A new costume or owner therefore needs a sprite named to match.
  const std::string name = Kelvo::EnumName(owner) + "_" + Kelvo::EnumName(clothes);
  engine::Image* card = AddImage("Costume " + name, canvas, {x, y, 112, 152}, "shop_card");
  auto* costume = card->gameObject()->AddComponent<ShopClothes>();
  costume->clothes = clothes;
  costume->clothesFor = owner;
  // The enum's value is the index: costume3 is 2 and costs 12. A costume added to the enum needs a
  // price in the table as well, or this reads past its end.
  costume->Price = kCostumePrices[static_cast<int>(clothes)];
  costume->NotEnoughMoneyWindow = notEnoughMoney;
  AddImage("Picture", card->transform(), {0, 28, 96, 88}, "shop_" + name);

  engine::Text* price = nullptr;
  engine::Button* buy = AddPriceButton("Buy " + name, card->transform(), {0, -42, 100, 58}, price);
  // Lies at the same spot as the buy button. ShopClothes::Update shows the buy button before the
  // purchase and this box after it, so only one of them is up at a time.
  engine::Button* wear =
      AddButton("Wear " + name, card->transform(), {0, -42, 58, 58}, "check_box");
  // As a child of the box, the mark can be seen only while the box is shown.
  engine::Image* mark = AddImage("Checkmark", wear->transform(), {0, 0, 58, 58}, "check_mark");
  costume->Btn = buy;
  costume->Checkbox = wear;
  costume->Checkmark = mark;
  costume->BtnText = price;
  engine::Ref<ShopClothes> kept(costume);
  // Both buttons share one listener, which tells buying from wearing by whether the buy button is
  // active.
  for (engine::Button* button : {buy, wear})
    button->onClick.Subscribe([kept] {
      if (kept) kept->BtnListener();
    });
}

// An item pack's card: the pack's picture with the count owned on a badge, and its price.
void AddPack(engine::Transform* canvas, const std::string& name, const Preference& counter,
             int count, int price, float x, float y) {
  engine::Image* card = AddImage("Pack " + name, canvas, {x, y, 250, 116}, "shop_card_wide");
  auto* pack = card->gameObject()->AddComponent<ShopItem>();
  pack->CountProduct = count;
  pack->Price = price;
  // The pack adds to the preference behind `counter`, so the badge shows the total under that key,
  // not just what was bought here.
  pack->StringKey = counter.key();
  AddImage("Picture", card->transform(), {-62, 4, 104, 96}, "shop_pack_" + name);
  engine::Image* badge = AddImage("Badge", card->transform(), {-22, -30, 48, 48}, "shop_badge");
  pack->CountItem = AddLabel("Count", badge->transform(), {0, 0, 44, 40}, 32);
  engine::Text* priceText = nullptr;
  pack->BtnBuy = AddPriceButton("Buy " + name, card->transform(), {62, 0, 110, 64}, priceText);
  // The label stays empty until ShopItem::Start writes the price, so Price has to be set before
  // then.
  pack->PriceText = priceText;
  engine::Ref<ShopItem> kept(pack);
  pack->BtnBuy->onClick.Subscribe([kept] {
    if (kept) kept->Buy();
  });
}

}  // namespace

void BuildShopScene(engine::Scene&) {
  AddEventSystem();
  engine::RectTransform* canvas = AddOverlayCanvas();
  AddBackground(canvas, "shop_back");

  // Anchored to the top-left corner with a centred pivot: the button covers 20 to 130 units from
  // the left and top edges at any screen shape.
  GameObject* back =
      CanvasConstructor::AddObject("Back", canvas, {0, 1, 0, 1}, {75, -75, 110, 110}, 0.5f, 0.5f);
  auto* backImage = back->AddComponent<engine::Image>();
  backImage->sprite = "btn_Back";
  back->AddComponent<Kelvo::SceneManagement::GoToSceneButton>()->target = Kelvo::Scenes::MainMenu;

  engine::Image* plate =
      AddCanvasImage("Coins", canvas, {0.5f, 1, 0.5f, 1}, {0, -62, 220, 90}, "shop_coin_plate");
  plate->raycastTarget = false;
  AddImage("Coin", plate->transform(), {-62, 0, 64, 64}, "coin");
  auto* counter = plate->gameObject()->AddComponent<CoinCounter>();
  counter->Label = AddLabel("Count", plate->transform(), {30, 0, 120, 70}, 48);

  // Built before the cards because each costume needs the pointer; its place in the drawing order
  // is put right at the end.
  GameObject* notEnoughMoney = AddNotEnoughMoneyWindow(canvas);

  // The hero on the left with its costumes, the host on the right with its own.
  engine::SkeletonAnimation* hero =
      AddCanvasFigure("Ruvo", canvas, kCentre, {-320, 20, 150, 193}, "Ruvo");
  hero->gameObject()->AddComponent<RuvoShop>()->Animator = hero;
  engine::SkeletonAnimation* host =
      AddCanvasFigure("Pumble", canvas, kCentre, {318, 20, 160, 213}, "Pumble");
  auto* pumble = host->gameObject()->AddComponent<PumbleShop>();
  pumble->Animator = host;
  // A tap on the host makes it talk about the shop.
  auto* hostArea = host->gameObject()->AddComponent<engine::Image>();
  // Fully transparent: the image is there only to give the button below an area that takes taps.
  hostArea->color = {0, 0, 0, 0};
  engine::Ref<PumbleShop> talker(pumble);
  host->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe([talker] {
    if (talker) talker->Say("hp - 42");
  });

  const Clothes costumes[] = {Clothes::costume1, Clothes::costume2, Clothes::costume3,
                              Clothes::costume4};
  for (int i = 0; i < 4; ++i) {
    // Fills a two by two grid for each owner: i = 0 is the top left and i = 3 the bottom right, at
    // column 122 and y -70. Cards of 112 x 152 at steps of 122 and 162 leave gaps of 10 both ways.
    const float column = static_cast<float>(i % 2) * 122, y = i < 2 ? 92.0f : -70.0f;
    // The hero's columns fall at x = -195 and -73, the host's at 73 and 195, so the two groups
    // mirror each other about the centre.
    AddCostume(canvas, Owner::Ruvo, costumes[i], -195 + column, y, notEnoughMoney);
    AddCostume(canvas, Owner::Pumble, costumes[i], 73 + column, y, notEnoughMoney);
  }

  // One item for 10 coins here, three for 12 below. The 250-wide cards at x = -135 and 135 leave
  // 20 between them, and their top edge at -164 clears the costume cards, which end at -146.
  AddPack(canvas, "diamond", PiecePrefs::kDiamondShovels, 1, 10, -135, -222);
  AddPack(canvas, "shovels", PiecePrefs::kShovels, 3, 12, 135, -222);

  // The window lies over everything else.
  notEnoughMoney->transform()->SetAsLastSibling();
}
