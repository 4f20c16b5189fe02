// Reads the level files packed with the game and writes them for the level editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/levels/LvlData.h"

class JsonLvl {
 public:
  // "Levels/" + lvl, with "$2" for the beach duel.
  static std::string ResourceName(int lvl, bool gameplay2);
  // The level's record; none, with an error line naming the level, when the resource is
  // missing, is not JSON or holds a value of the wrong type or out of its range.
  static std::optional<LvlData> ReadLevel(int lvl, bool gameplay2);
  // The same mapping over a text; `name` only labels the error line.
  static std::optional<LvlData> ParseLevel(std::string_view text, const std::string& name);
  // Compact JSON, keys in field order, doubles always with a point or exponent.
  static std::string ToJson(const LvlData& obj);
  // Replaces <resources>/Levels/<lvl>[$2].json; false, with an error line, when it cannot.
  static bool WriteLevel(const LvlData& obj, int lvl, bool gameplay2);
};
