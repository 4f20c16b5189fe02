// A caught failure wrapped for the log: the catcher's tag, the original's type and message, and
// the original's stack.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Exception.h"

namespace Kelvo {

class CatchedException : public engine::Exception {
 public:
  // Message: prefix + " " + type name of e + " - " + message of e (an empty prefix leaves the
  // leading blank); stack: e's stack followed by "\n^^^".
  CatchedException(const std::string& prefix, const std::exception& e);
  std::string TypeName() const override { return "CatchedException"; }
};

}  // namespace Kelvo
