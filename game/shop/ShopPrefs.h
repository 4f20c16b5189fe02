// The preferences the shop writes besides the worn costumes: what each owner has bought.
#pragma once

#include "game/Preference.h"

namespace ShopPrefs {

// The costumes an owner has bought ("clothes:buy:" and the owner's name): ";" and a costume's
// name for each purchase, in the order of purchase. Saved by the purchase itself, together
// with the coins it took.
inline const Preference kBought{"clothes:buy:", Preference::Saved::WithNextSave};

}  // namespace ShopPrefs
