// A failure of a call through the Java bridge: no Java VM, no such class, method or field, a
// value of another type, or a throw of the Java code itself.
#pragma once

#include <string>

#include "engine/core/Exception.h"

namespace platform::java {

class JavaException : public engine::Exception {
 public:
  // The message of a failure of Java itself begins with its Java exception class, as in a Java
  // stack trace.
  explicit JavaException(const std::string& message) : engine::Exception(message, message) {}
  std::string TypeName() const override { return "JavaException"; }
};

}  // namespace platform::java
