// The languages the game can be played in, numbered as the platform numbers its system languages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/utils/EnumNames.h"

namespace Languages {

enum class Language : int32_t {
  None = 0,
  Arabic = 1,
  Belarusian = 3,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  Hindi = 50,
};

}  // namespace Languages

template <>
struct Kelvo::EnumNames<Languages::Language> {
  using L = Languages::Language;
  static constexpr std::pair<L, std::string_view> members[] = {
      {L::None, "None"},
      {L::Arabic, "Arabic"},
      {L::Belarusian, "Belarusian"},
      {L::Catalan, "Catalan"},
      {L::Chinese, "Chinese"},
      {L::Czech, "Czech"},
      {L::Danish, "Danish"},
      {L::Dutch, "Dutch"},
      {L::English, "English"},
      {L::Finnish, "Finnish"},
      {L::French, "French"},
      {L::German, "German"},
      {L::Greek, "Greek"},
      {L::Hebrew, "Hebrew"},
      {L::Indonesian, "Indonesian"},
      {L::Italian, "Italian"},
      {L::Japanese, "Japanese"},
      {L::Korean, "Korean"},
      {L::Norwegian, "Norwegian"},
      {L::Polish, "Polish"},
      {L::Portuguese, "Portuguese"},
      {L::Romanian, "Romanian"},
      {L::Russian, "Russian"},
      {L::Spanish, "Spanish"},
      {L::Swedish, "Swedish"},
      {L::Thai, "Thai"},
      {L::Turkish, "Turkish"},
      {L::Ukrainian, "Ukrainian"},
      {L::Vietnamese, "Vietnamese"},
      {L::Hindi, "Hindi"},
  };
};

namespace Languages {

// The member name as written above ("English", "Chinese"), as folder names and text tables
// use it; a value that is no member gives its decimal number.
inline std::string LanguageName(Language lang) { return Kelvo::EnumName(lang); }

}  // namespace Languages
