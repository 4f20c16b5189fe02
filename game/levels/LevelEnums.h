// The level file's enumerations; each value indexes a template or sprite array of the scene,
// and is written as its integer.
#pragma once

enum class TypeTreasure {
  None = 0, Sword, Anchor, Coin, Bomb, Bottle, Bottle2, Hook, Pistol, Tube,
  BonusDiamondShovel, BonusShovel, Bandana, Barrel, Bone, Boot, Chest, Compass,
  Suspension, Poison, Map, Knife, Flag, Had, Rudder
};
constexpr int kTypeTreasureCount = 25;

enum class TypeStone { None = 0, StoneSimple, Stone1x2, Stone2x2, Stump1x1, Stump2x2 };
constexpr int kTypeStoneCount = 6;

// Number of clockwise quarter turns.
enum class Rotation { Up = 0, Right, Down, Left };
constexpr int kRotationCount = 4;

enum class Background { Back1 = 0, Back2, Back3 };
constexpr int kBackgroundCount = 3;

enum class ImageForLvl {
  None = 0, Crab, Boat, Snake, Key, Bird, Anchor, House, DoubleFish, DoubleKey, Fish,
  Tortoise, Octopus, Elephant, Skull, Gun
};
constexpr int kImageForLvlCount = 16;

enum class InterfereType { Crab1x1 = 0, Tortoise2x2 };
constexpr int kInterfereTypeCount = 2;
