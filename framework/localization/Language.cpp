// Member names of the language enumeration.
#include "framework/localization/Language.h"

namespace Languages {

// Maps a language value to its member name by a switch with one case for each enumerator and no
// default. A value that matches no case leaves the switch and becomes its decimal number, so the
// gaps in the numbering still give a usable string: 10 gives "English", while 11 gives "11". The
// switch and the enumeration must be kept in step, because an enumerator without a case would be
// shown as a number.
std::string LanguageName(Language lang) {
  switch (lang) {
    case Language::None: return "None";
    case Language::Arabic: return "Arabic";
    case Language::Belarusian: return "Belarusian";
    case Language::Catalan: return "Catalan";
    case Language::Chinese: return "Chinese";
    case Language::Czech: return "Czech";
    case Language::Danish: return "Danish";
    case Language::Dutch: return "Dutch";
    case Language::English: return "English";
    case Language::Finnish: return "Finnish";
    case Language::French: return "French";
    case Language::German: return "German";
    case Language::Greek: return "Greek";
    case Language::Hebrew: return "Hebrew";
    case Language::Indonesian: return "Indonesian";
    case Language::Italian: return "Italian";
    case Language::Japanese: return "Japanese";
    case Language::Korean: return "Korean";
    case Language::Norwegian: return "Norwegian";
    case Language::Polish: return "Polish";
    case Language::Portuguese: return "Portuguese";
    case Language::Romanian: return "Romanian";
    case Language::Russian: return "Russian";
    case Language::Spanish: return "Spanish";
    case Language::Swedish: return "Swedish";
    case Language::Thai: return "Thai";
    case Language::Turkish: return "Turkish";
    case Language::Ukrainian: return "Ukrainian";
    case Language::Vietnamese: return "Vietnamese";
    case Language::Hindi: return "Hindi";
  }
  return std::to_string(static_cast<int32_t>(lang));
}

}  // namespace Languages
