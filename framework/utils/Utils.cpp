// Small helpers shared by the whole framework.
#include "framework/utils/Utils.h"

#include "engine/core/Log.h"
#include "framework/utils/CatchedException.h"

namespace Kelvo {

void Utils::LogException(const std::exception& e, const std::string& prefix) {
  CatchedException wrapped(prefix, e);
  engine::Log::Exception(wrapped.Message(), wrapped.StackTrace());
}

void Utils::LogCurrentException(const std::string& prefix) {
  try {
    throw;
  } catch (const std::exception& e) {
    LogException(e, prefix);
  } catch (...) {
    LogException(engine::Exception("unknown exception"), prefix);
  }
}

}  // namespace Kelvo
