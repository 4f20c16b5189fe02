// A caught failure wrapped for the log.
#include "framework/utils/CatchedException.h"

namespace Kelvo {

CatchedException::CatchedException(const std::string& prefix, const std::exception& e)
    : engine::Exception(
          prefix + " " + engine::ExceptionTypeName(e) + " - " + engine::ExceptionMessage(e),
          engine::ExceptionStackTrace(e) + "\n^^^") {}

}  // namespace Kelvo
