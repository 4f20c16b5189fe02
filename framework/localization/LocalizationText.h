// One language's text table: entries in file order, looked up by exact key; and its parsing from
// the JSON, XML and comma-separated file forms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/localization/Language.h"
#include "framework/localization/LocalTextData.h"
#include "framework/localization/TextFormat.h"

namespace Kelvo::Localization {

class LocalizationText {
 public:
  // The text of the first entry with that key (case-sensitive). On a miss: a non-empty defVal,
  // else "####" with an error log.
  std::string Item(const std::string& key, const std::string& defVal) const;

  // JSON {"data":[{"key":..,"text":..}]}, XML <LocalizationText><data><String key text/>, or for
  // Obsolete the comma-separated form with the columns "Keys" and lang_key. False, with no
  // table, for text that does not parse into that form and for any other format.
  static bool TryParse(const std::string& content, TextFormat format,
                       std::shared_ptr<LocalizationText>& result, const std::string& lang_key);

  std::vector<LocalTextData> data;
  // Set by the receiver once loaded.
  Languages::Language loaded_lang = Languages::Language::None;
};

}  // namespace Kelvo::Localization
