// One entry of a text table: a key and its text.
#pragma once

#include <string>

namespace Kelvo::Localization {

struct LocalTextData {
  std::string key;
  std::string text;
};

}  // namespace Kelvo::Localization
