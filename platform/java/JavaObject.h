// A handle of a Java object, the values that cross the bridge, and their conversions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/java/JavaException.h"

namespace platform::java {

class JavaObject;

// A Java value: null, boolean, byte, int, long, String or an object.
using Value = std::variant<std::monostate, bool, int8_t, int32_t, int64_t, std::string, JavaObject>;
using Args = std::vector<Value>;

class JavaObject {
 public:
  // None: a Java null. Calls on it fail as calls on a null reference do.
  JavaObject() = default;

  explicit operator bool() const { return static_cast<bool>(instance_); }
  // The same Java object.
  bool operator==(const JavaObject&) const = default;

  // An instance method; R is void, bool, int8_t, int32_t, int64_t, std::string or JavaObject.
  template <typename R = void, typename... A>
  R Call(const std::string& method, const A&... args) const;
  // A static method of the object's class, called through the object.
  template <typename R = void, typename... A>
  R CallStatic(const std::string& method, const A&... args) const;
  template <typename R>
  R Get(const std::string& field) const;

  // Empty for none.
  std::string ClassName() const;
  // "class@id", or "null".
  std::string ToString() const;

 private:
  friend class JavaVm;
  struct Instance;
  explicit JavaObject(std::shared_ptr<Instance> instance) : instance_(std::move(instance)) {}

  Value Invoke(const std::string& method, const Args& args) const;
  Value InvokeStatic(const std::string& method, const Args& args) const;
  Value Field(const std::string& field) const;

  std::shared_ptr<Instance> instance_;
};

struct JavaObject::Instance {
  std::string class_name;
  int id;
  std::map<std::string, Value> fields;
};

inline Value ToValue(bool v) { return v; }
inline Value ToValue(int8_t v) { return v; }
inline Value ToValue(int32_t v) { return v; }
inline Value ToValue(int64_t v) { return v; }
inline Value ToValue(const char* v) { return std::string(v); }
inline Value ToValue(const std::string& v) { return v; }
inline Value ToValue(const JavaObject& v) { return v; }

// The value as R; a null String reads as empty text, a null object as none. Another type fails
// as a cast in Java would.
template <typename R>
R FromValue(const Value& value, const std::string& what) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    if constexpr (std::is_same_v<R, std::string> || std::is_same_v<R, JavaObject>)
      if (std::holds_alternative<std::monostate>(value)) return R{};
    if (const R* typed = std::get_if<R>(&value)) return *typed;
    throw JavaException("java.lang.ClassCastException: " + what + " gave a value of another type");
  }
}

template <typename R, typename... A>
R JavaObject::Call(const std::string& method, const A&... args) const {
  return FromValue<R>(Invoke(method, {ToValue(args)...}), method);
}

template <typename R, typename... A>
R JavaObject::CallStatic(const std::string& method, const A&... args) const {
  return FromValue<R>(InvokeStatic(method, {ToValue(args)...}), method);
}

template <typename R>
R JavaObject::Get(const std::string& field) const {
  return FromValue<R>(Field(field), field);
}

}  // namespace platform::java
