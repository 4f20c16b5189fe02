/*
 * Buy raises the counter stored under StringKey; Update rereads that counter and the coins each
 * frame, so the label and button follow purchases made elsewhere too.
 */
#include "game/shop/ShopItem.h"

#include <fmt/format.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/shop/ShopCoins.h"

using engine::PlayerPrefs;

namespace {

void Add(const std::string& key, int count) {
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + count);
}

}  // namespace

void ShopItem::Buy() {
  if (BuyForCash) {
    Add(StringKey, CountProduct);
    return;
  }
  if (ShopCoins::Spend(Price)) Add(StringKey, CountProduct);
  PlayerPrefs::Save();
}

void ShopItem::Start() {
  if (PriceText) PriceText->text = fmt::format("{}{}", BuyForCash ? "$" : "", Price);
}

void ShopItem::Update() {
  if (CountItem) CountItem->text = std::to_string(PlayerPrefs::GetInt(StringKey));
  // Cash packs are skipped, as coins do not limit them.
  if (BtnBuy && !BuyForCash) BtnBuy->interactable = ShopCoins::CanPay(Price);
}
