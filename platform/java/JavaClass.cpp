// Calls through a Java class handle.
#include "platform/java/JavaClass.h"

#include <utility>

#include "platform/java/JavaVm.h"

namespace platform::java {

// RequireClass is given the member because the parameter has already been moved from. If it
// throws, no handle comes into being.
JavaClass::JavaClass(std::string name) : name_(std::move(name)) { JavaVm::RequireClass(name_); }

Value JavaClass::InvokeStatic(const std::string& method, const Args& args) const {
  // A default-made handle has no name; stopping here reports a null class instead of looking up a
  // class named "".
  if (name_.empty())
    throw JavaException("java.lang.NullPointerException: " + method + " on a null class");
  return JavaVm::CallStatic(name_, method, args);
}

Value JavaClass::StaticField(const std::string& field) const {
  if (name_.empty())
    throw JavaException("java.lang.NullPointerException: " + field + " on a null class");
  return JavaVm::GetStatic(name_, field);
}

}  // namespace platform::java
