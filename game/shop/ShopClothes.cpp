#include "game/shop/ShopClothes.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/hero/WardrobePrefs.h"
#include "game/shop/ShopCoins.h"
#include "game/shop/ShopPrefs.h"

namespace {

Preference Bought(ShopClothes::ClothesFor owner) {
  return ShopPrefs::kBought.Of(Kelvo::EnumName(owner));
}

Preference Worn(ShopClothes::ClothesFor owner) {
  return WardrobePrefs::kWorn.Of(Kelvo::EnumName(owner));
}

void Show(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

std::string ShopClothes::Name() const { return Kelvo::EnumName(clothes); }

std::string ShopClothes::SkinFor(ClothesFor owner, const std::string& worn) {
  if (worn.empty() || owner == ClothesFor::Pumble) return worn;
  return std::string("C").append(worn, 1);
}

void ShopClothes::BtnListener() {
  if (Btn && Btn->gameObject()->activeSelf())
    BuyClothes();
  else
    WearClothes();
}

void ShopClothes::BuyClothes() {
  // A second tap before the buttons change over must not pay twice for the same costume.
  if (IsBought()) return;
  if (!ShopCoins::Spend(Price)) {
    if (NotEnoughMoneyWindow) NotEnoughMoneyWindow->SetActive(true);
    return;
  }
  const Preference bought = Bought(clothesFor);
  bought.SetString(bought.GetString() + ";" + Name());
  // One save for both, so the costume is never kept without its price paid, nor the reverse.
  engine::PlayerPrefs::Save();
}

void ShopClothes::WearClothes() { Worn(clothesFor).SetString(Name()); }

bool ShopClothes::IsBought() const {
  const std::string list = Bought(clothesFor).GetString();
  const std::string name = Name();
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    if (list.compare(start, end - start, name) == 0) return true;
    start = end + 1;
  }
  return false;
}

bool ShopClothes::IsWorn() const { return Worn(clothesFor).GetString() == Name(); }

void ShopClothes::Update() {
  // Each part is switched once a frame to its final state, so a button being pressed is never
  // switched off and on again under the finger.
  const bool bought = IsBought();
  Show(Checkbox.get(), bought);
  Show(Checkmark.get(), IsWorn());
  Show(Btn.get(), !bought);
  if (bought) return;
  if (Btn) Btn->interactable = ShopCoins::CanPay(Price);
  if (BtnText) BtnText->text = std::to_string(Price);
}
