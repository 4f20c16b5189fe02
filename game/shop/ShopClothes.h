// A costume's button in the shop: buys the costume for one owner with coins, and once it is
// bought puts it on; shows each frame whether it is bought, worn or still affordable.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utils/EnumNames.h"

class ShopClothes : public engine::Component {
 public:
  // Stored by name in the preferences.
  enum class Clothes { costume1 = 0, costume2 = 1, costume3 = 2, costume4 = 3 };
  // The owner, whose name completes the preference keys.
  enum class ClothesFor { Pumble = 0, Ruvo = 1 };

  Clothes clothes = Clothes::costume1;
  ClothesFor clothesFor = ClothesFor::Ruvo;
  int Price = 0;
  engine::Ref<engine::Button> Btn;
  engine::Ref<engine::Button> Checkbox;
  engine::Ref<engine::Image> Checkmark;
  engine::Ref<engine::Text> BtnText;
  engine::Ref<engine::GameObject> NotEnoughMoneyWindow;

  // Buys while the buy button shows, else puts the costume on.
  void BtnListener();
  // Refused, with the not-enough-coins window opened, while the coins are short of the price.
  void BuyClothes();
  // Not saved here: the next save (the quit's at the latest) keeps it.
  void WearClothes();

  bool IsBought() const;
  bool IsWorn() const;

  // The skin that a worn costume name gives the owner's figure.
  static std::string SkinFor(ClothesFor owner, const std::string& worn);

  void Update() override;

 private:
  std::string Name() const;
};

template <>
struct Kelvo::EnumNames<ShopClothes::Clothes> {
  using C = ShopClothes::Clothes;
  static constexpr std::pair<C, std::string_view> members[] = {
      {C::costume1, "costume1"},
      {C::costume2, "costume2"},
      {C::costume3, "costume3"},
      {C::costume4, "costume4"},
  };
};

template <>
struct Kelvo::EnumNames<ShopClothes::ClothesFor> {
  using F = ShopClothes::ClothesFor;
  static constexpr std::pair<F, std::string_view> members[] = {
      {F::Pumble, "Pumble"},
      {F::Ruvo, "Ruvo"},
  };
};
