// Exceptions raised by system code, with the simple type name and stack text that logs show.
#pragma once

#include <exception>
#include <string>

namespace engine {

// Base of the system's own exception types; carries a stack text as a managed
// runtime would (empty where none is known).
class Exception : public std::exception {
 public:
  explicit Exception(std::string message, std::string stackTrace = {})
      : message_(std::move(message)), stackTrace_(std::move(stackTrace)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  virtual std::string Message() const { return message_; }
  virtual std::string StackTrace() const { return stackTrace_; }
  virtual std::string TypeName() const { return "Exception"; }

 private:
  std::string message_;
  std::string stackTrace_;
};

// A caller passed a bad argument; names the parameter.
class ArgumentException : public Exception {
 public:
  explicit ArgumentException(std::string message) : Exception(std::move(message)) {}
  std::string TypeName() const override { return "ArgumentException"; }
};

class ArgumentNullException : public Exception {
 public:
  explicit ArgumentNullException(const std::string& paramName)
      : Exception("Value cannot be null.\nParameter name: " + paramName), paramName_(paramName) {}
  std::string TypeName() const override { return "ArgumentNullException"; }
  const std::string& paramName() const { return paramName_; }

 private:
  std::string paramName_;
};

// The simple type name of any exception: the system's own name, or the unqualified
// C++ class name for library exceptions.
std::string ExceptionTypeName(const std::exception& e);
std::string ExceptionMessage(const std::exception& e);
std::string ExceptionStackTrace(const std::exception& e);

// Logs whatever is in flight in the current catch block through the exception channel.
void LogCurrentException(const std::string& tag);
// Logs it as the engine logs what escapes a lifecycle call: "Type: message".
void LogUncaughtException();

// Runs a call of system code from the frame loop; no exception crosses the loop.
template <typename F>
void Guarded(F&& call) {
  try {
    call();
  } catch (...) {
    LogUncaughtException();
  }
}

}  // namespace engine
