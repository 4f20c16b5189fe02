// An item pack's button in the shop: adds a number of items to a counter in the preferences,
// paid with coins (or, for a pack marked for cash, without them), and shows the count owned.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShopItem : public engine::Component {
 public:
  bool BuyForCash = false;
  // Items per purchase.
  int CountProduct = 1;
  engine::Ref<engine::Text> PriceText;
  int Price = 0;
  engine::Ref<engine::Button> BtnBuy;
  // The items owned.
  engine::Ref<engine::Text> CountItem;
  // The integer preference that counts the item.
  std::string StringKey;

  // With too few coins nothing changes; a coin purchase is counted, paid and saved in one step.
  void Buy();

  void Start() override;
  void Update() override;
};
