// The child's coins as the shop spends them: a price is paid only from enough coins, so no
// purchase leaves the store below zero.
#pragma once

namespace ShopCoins {

int Count();
// Whether `price` can be paid now; a negative price is never payable.
bool CanPay(int price);
// Takes `price` off the coins when it can be paid; false, with nothing changed, otherwise.
// The store is not saved here: the caller saves the purchase and the coins together.
bool Spend(int price);

}  // namespace ShopCoins
