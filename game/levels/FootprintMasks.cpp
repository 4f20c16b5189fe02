/*
 * Reads the masks resource into one table per group and answers lookups by enumeration value. Load
 * fills a local object and moves it into `loaded` only after both groups were read in full, so
 * callers never get a half-filled table. The name arrays link the two sides: a name's position is
 * its enumeration value, and its text is the key in the resource.
 */
#include "game/levels/FootprintMasks.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/Resources.h"

namespace {

// The masks of the running Player, read at its first board.
std::optional<FootprintMasks> loaded;
// Resetting destroys the stored masks, so a pointer obtained from Load must not be kept beyond it.
engine::ProcessState::Entry resetLoaded([] { loaded.reset(); });

// The order must follow TypeTreasure. Too few names would still compile and leave null pointers at
// the end.
constexpr std::array<const char*, kTypeTreasureCount> kTreasureNames = {
    "None", "Sword", "Anchor", "Coin", "Bomb", "Bottle", "Bottle2", "Hook", "Pistol",
    "Tube", "BonusDiamondShovel", "BonusShovel", "Bandana", "Barrel", "Bone", "Boot",
    "Chest", "Compass", "Suspension", "Poison", "Map", "Knife", "Flag", "Had", "Rudder"};
constexpr std::array<const char*, kTypeStoneCount> kStoneNames = {
    "None", "StoneSimple", "Stone1x2", "Stone2x2", "Stump1x1", "Stump2x2"};

// N is deduced from both arrays, so names and masks of different lengths do not compile.
template <size_t N>
void ReadGroup(const nlohmann::json& root, const char* group,
               const std::array<const char*, N>& names, std::array<ArrayLayout, N>& masks) {
  if (!root.contains(group) || !root[group].is_object())
    throw std::runtime_error(std::string("\"") + group + "\" is not an object");
  const auto& table = root[group];
  // Starts at 1 because entry 0 is "None"; masks[0] stays without rows.
  for (size_t i = 1; i < N; ++i) {
    if (!table.contains(names[i]))
      throw std::runtime_error(std::string(group) + " " + names[i] + " has no mask");
    try {
      masks[i] = ArrayLayout::FromJson(table[names[i]]);
    } catch (const std::runtime_error& e) {
      // Adds the place to the message, as in "TypeStone Stone1x2: a mask must be ...".
      throw std::runtime_error(std::string(group) + " " + names[i] + ": " + e.what());
    }
  }
}

}  // namespace

const FootprintMasks* FootprintMasks::Load() {
  if (loaded) return &*loaded;
  auto json = engine::Resources::LoadJson(kResource);
  if (!json) {
    engine::Log::Error(std::string("FootprintMasks: ") + kResource + " is missing or not JSON");
    return nullptr;
  }
  FootprintMasks masks;
  try {
    if (!json->is_object()) throw std::runtime_error("the root is not an object");
    ReadGroup(*json, "TypeTreasure", kTreasureNames, masks.treasures_);
    ReadGroup(*json, "TypeStone", kStoneNames, masks.stones_);
  } catch (const std::runtime_error& e) {
    engine::Log::Error(std::string("FootprintMasks: ") + kResource + ": " + e.what());
    return nullptr;
  }
  loaded = std::move(masks);
  return &*loaded;
}

const ArrayLayout* FootprintMasks::Treasure(TypeTreasure type) const {
  const int i = static_cast<int>(type);
  return i > 0 && i < kTypeTreasureCount ? &treasures_[i] : nullptr;
}

const ArrayLayout* FootprintMasks::Stone(TypeStone type) const {
  const int i = static_cast<int>(type);
  return i > 0 && i < kTypeStoneCount ? &stones_[i] : nullptr;
}

// Unlike the mask lookups this accepts 0, so None yields "None".
std::string_view FootprintMasks::StoneName(TypeStone type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kTypeStoneCount ? kStoneNames[i] : std::string_view();
}

std::string_view FootprintMasks::TreasureName(TypeTreasure type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kTypeTreasureCount ? kTreasureNames[i] : std::string_view();
}

// The mask is taken by value, so the turns change a copy and the loaded table stays unturned.
std::vector<Index> FootprintMasks::CoveredOffsets(ArrayLayout mask, Rotation rotation) {
  for (int turn = 0; turn < static_cast<int>(rotation); ++turn) mask.RotateClockwise();
  return mask.CoveredOffsets();
}
