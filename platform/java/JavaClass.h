// A handle of a Java class: its static methods and static fields.
#pragma once

#include <string>

#include "platform/java/JavaObject.h"

namespace platform::java {

class JavaClass {
 public:
  // None; its calls fail.
  JavaClass() = default;
  // Finds the class; throws JavaException when there is no Java VM or no such class.
  explicit JavaClass(std::string name);

  explicit operator bool() const { return !name_.empty(); }

  template <typename R = void, typename... A>
  R CallStatic(const std::string& method, const A&... args) const {
    return FromValue<R>(InvokeStatic(method, {ToValue(args)...}), method);
  }
  // The same with the arguments already Java values, giving the result as it came.
  Value CallStaticValues(const std::string& method, const Args& args) const {
    return InvokeStatic(method, args);
  }
  template <typename R>
  R GetStatic(const std::string& field) const {
    return FromValue<R>(StaticField(field), field);
  }

  const std::string& name() const { return name_; }
  // The class name, or "null".
  std::string ToString() const { return name_.empty() ? "null" : name_; }

 private:
  Value InvokeStatic(const std::string& method, const Args& args) const;
  Value StaticField(const std::string& field) const;

  std::string name_;
};

}  // namespace platform::java
