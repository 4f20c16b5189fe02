/*
 * Polls the stored coins, so spending needs no notification.
 */
#include "game/shop/CoinCounter.h"

#include <string>

#include "game/shop/ShopCoins.h"

void CoinCounter::Update() {
  if (Label) Label->text = std::to_string(ShopCoins::Count());
}
