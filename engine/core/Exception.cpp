/*
 * Turns any std::exception into the type name, message and stack text that the log shows, asking
 * the engine's own type first and falling back to RTTI and what(). The two logging functions
 * rethrow the exception in flight to learn its type, so they must run inside a catch block: a bare
 * throw with nothing in flight terminates the program.
 */
#include "engine/core/Exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

std::string ExceptionTypeName(const std::exception& e) {
  if (auto* own = dynamic_cast<const Exception*>(&e)) return own->TypeName();
  int status = 0;
  // The demangled text is allocated with malloc, so it is released with free.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(e).name();
  // Keeps what follows the last "::": "std::out_of_range" becomes "out_of_range".
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string ExceptionMessage(const std::exception& e) {
  if (auto* own = dynamic_cast<const Exception*>(&e)) return own->Message();
  return e.what();
}

std::string ExceptionStackTrace(const std::exception& e) {
  if (auto* own = dynamic_cast<const Exception*>(&e)) return own->StackTrace();
  return {};
}

void LogCurrentException(const std::string& tag) {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(tag + " " + ExceptionTypeName(e) + " - " + ExceptionMessage(e),
                   ExceptionStackTrace(e));
  } catch (...) {
    Log::Exception(tag + " unknown exception", {});
  }
}

void LogUncaughtException() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(ExceptionTypeName(e) + ": " + ExceptionMessage(e), ExceptionStackTrace(e));
  } catch (...) {
    Log::Exception("unknown exception", {});
  }
}

}  // namespace engine
