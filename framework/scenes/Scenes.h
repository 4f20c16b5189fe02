// The game's scenes; a scene is loaded by its member's name.
#pragma once

#include <string_view>
#include <utility>

#include "framework/utils/EnumNames.h"

namespace Kelvo {

// 22 names no scene of this system.
enum class Scenes : int {
  // The text "None" has uses of its own: SceneOfferBase rejects it as an offer's scene, and
  // TransitionViaEmpty gives it to the empty scene it creates.
  None = 0,
  Kelvo_Splash = 1,
  Push = 2,
  MainMenu = 3,
  Sample = 4,
  Map = 5,
  AnimCut = 6,
  StartAnimCut = 7,
  Game = 8,
  Game2 = 9,
  Game3 = 10,
  GameOver = 11,
  Shop = 12,
  PirateSwamp = 13,
  RateMeScene = 14,
  CutScene_1 = 15,
  CutScene_1_2 = 16,
  CutScene_2 = 17,
  CutScene_3 = 18,
  CutScene_4 = 19,
  CutScene_5 = 20,
  TestCutScenes = 21,
  // The value has to be written out, since counting on from TestCutScenes would give 22.
  HomeADSBox = 23,
};

// Links each member to the text used as its scene name, so a new member needs a row here and a
// renamed one needs its text changed as well.
template <>
struct EnumNames<Scenes> {
  // Rows are pairs because position and value differ: HomeADSBox has value 23 but stands at index
  // 22.
  static constexpr std::pair<Scenes, std::string_view> members[] = {
      {Scenes::None, "None"},
      {Scenes::Kelvo_Splash, "Kelvo_Splash"},
      {Scenes::Push, "Push"},
      {Scenes::MainMenu, "MainMenu"},
      {Scenes::Sample, "Sample"},
      {Scenes::Map, "Map"},
      {Scenes::AnimCut, "AnimCut"},
      {Scenes::StartAnimCut, "StartAnimCut"},
      {Scenes::Game, "Game"},
      {Scenes::Game2, "Game2"},
      {Scenes::Game3, "Game3"},
      {Scenes::GameOver, "GameOver"},
      {Scenes::Shop, "Shop"},
      {Scenes::PirateSwamp, "PirateSwamp"},
      {Scenes::RateMeScene, "RateMeScene"},
      {Scenes::CutScene_1, "CutScene_1"},
      {Scenes::CutScene_1_2, "CutScene_1_2"},
      {Scenes::CutScene_2, "CutScene_2"},
      {Scenes::CutScene_3, "CutScene_3"},
      {Scenes::CutScene_4, "CutScene_4"},
      {Scenes::CutScene_5, "CutScene_5"},
      {Scenes::TestCutScenes, "TestCutScenes"},
      {Scenes::HomeADSBox, "HomeADSBox"},
  };
};

}  // namespace Kelvo
