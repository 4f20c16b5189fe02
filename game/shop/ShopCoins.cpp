/*
 * Works directly on one preference: with 10 coins, Spend(6) leaves 4, while Spend(12) returns
 * false.
 */
#include "game/shop/ShopCoins.h"

#include "game/result/ResultPrefs.h"

namespace ShopCoins {

int Count() { return ResultPrefs::kCoins.GetInt(); }

bool CanPay(int price) { return price >= 0 && Count() >= price; }

bool Spend(int price) {
  if (!CanPay(price)) return false;
  ResultPrefs::kCoins.SetInt(Count() - price);
  return true;
}

}  // namespace ShopCoins
