// A click target that opens a web page.
#pragma once

#include <string>

#include "engine/ui/PointerEventData.h"
#include "framework/widgets/PointerClickBase.h"

namespace Kelvo {

class OpenURL : public PointerClickBase {
 public:
  // The page to open, set on the scene object; it stands for the maker's web home page, whose
  // address the project supplies.
  std::string URL;

  void Click(const engine::PointerEventData& eventData) override;
};

}  // namespace Kelvo
