// The start-up of localization, run after the first scene has loaded.
#pragma once

namespace Kelvo::Localization {

class InitLocalization {
 public:
  // A resource-folder storage, made ready in Chinese: the product always starts in Chinese.
  static void Init();
};

}  // namespace Kelvo::Localization
