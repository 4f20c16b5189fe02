// Reads the level files, from the levels folder of edited levels before those packed with the
// game, and writes them for the level editor into that folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/levels/LvlData.h"

class JsonLvl {
 public:
  // "Levels/" + lvl, with "$2" for the beach duel.
  static std::string ResourceName(int lvl, bool gameplay2);
  // lvl + "$2.json" for the beach duel, else lvl + ".json": the file in the levels folder.
  static std::string FileName(int lvl, bool gameplay2);
  // The level's record, from the levels folder when it holds the file, else from the resource;
  // none, with an error line naming the level, when neither exists, or the text is not JSON or
  // holds a value of the wrong type or out of its range.
  static std::optional<LvlData> ReadLevel(int lvl, bool gameplay2);
  // The same mapping over a text; `name` only labels the error line.
  static std::optional<LvlData> ParseLevel(std::string_view text, const std::string& name);
  // Compact JSON, keys in field order, doubles always with a point or exponent.
  static std::string ToJson(const LvlData& obj);
  // Replaces the levels folder's FileName(lvl, gameplay2); false, with an error line, when it
  // cannot.
  static bool WriteLevel(const LvlData& obj, int lvl, bool gameplay2);
};
