// Small helpers shared by the whole framework; first of all the one way caught failures are logged.
#pragma once

#include <exception>
#include <string>

namespace Kelvo {

class Utils {
 public:
  // Logs `e` wrapped in a CatchedException through the exception channel; execution goes on.
  static void LogException(const std::exception& e, const std::string& prefix = "");
  // The same for whatever the enclosing catch block holds, including throws of other types.
  // Call it only inside a catch block.
  static void LogCurrentException(const std::string& prefix = "");
};

}  // namespace Kelvo
