// The Java VM stand-in: a registry of Java classes implemented in C++, present on Android only,
// with the record of every call that crossed the bridge.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/java/JavaObject.h"

namespace platform::java {

class JavaVm {
 public:
  // `self` is none for a static method. A method throws JavaException to fail.
  using Method = std::function<Value(const JavaObject& self, const Args& args)>;

  struct ClassDefinition {
    std::map<std::string, Method> static_methods;
    std::map<std::string, Value> static_fields;
    std::map<std::string, Method> methods;
  };

  struct CallRecord {
    std::string class_name;
    std::string method;
    Args args;
    bool is_static;
    bool operator==(const CallRecord&) const = default;
  };

  // Stand-ins and tests: the class of that name, made empty when missing, beside the device's
  // own classes (AndroidDevice), which every run starts with.
  static ClassDefinition& Define(const std::string& class_name);
  static JavaObject New(const std::string& class_name);
  // Test control: the class is gone, as from a build packed without it.
  static void Remove(const std::string& class_name);
  static void SetField(const JavaObject& object, const std::string& field, Value value);
  // Every method call of this run, in order, also those that failed.
  static const std::vector<CallRecord>& calls();

  // The bridge's side. Each throws JavaException off Android and for what is not defined.
  static void RequireClass(const std::string& class_name);
  static Value CallStatic(const std::string& class_name, const std::string& method,
                          const Args& args);
  static Value CallMethod(const JavaObject& self, const std::string& method, const Args& args);
  static Value GetStatic(const std::string& class_name, const std::string& field);
  static Value GetField(const JavaObject& self, const std::string& field);
};

}  // namespace platform::java
