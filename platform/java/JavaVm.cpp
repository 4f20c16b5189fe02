// The Java VM stand-in's registry, dispatch and call record.
#include "platform/java/JavaVm.h"

#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "platform/java/AndroidDevice.h"

namespace platform::java {

namespace {

// Dispatches calls and field reads by class and member name to Java classes written in C++. R()
// builds the registry on first use and installs the device's classes into it; the process-state
// reset drops it, so the next use starts afresh. Calls pass through Find() and FindMethod(), which
// throw JavaException for what is missing, and they are recorded before that lookup. Defining,
// creating and removing do not check the platform, so classes can be set up before it is Android.
struct Registry {
  std::map<std::string, JavaVm::ClassDefinition> classes;
  std::vector<JavaVm::CallRecord> calls;
  int next_id = 1;
};

std::optional<Registry> registry;
engine::ProcessState::Entry reset([] { registry.reset(); });

Registry& R() {
  // The registry is in place before Install() runs. A Define() made from there comes back through
  // R(), and would start the installation again if the registry were still empty.
  if (!registry) {
    registry.emplace();
    AndroidDevice::Install();
  }
  return *registry;
}

void RequireVm() {
  const auto platform = engine::Application::platform();
  if (platform != engine::RuntimePlatform::Android)
    throw JavaException(std::string("There is no Java VM on ") + engine::PlatformName(platform));
}

// The platform is checked first, so off Android even a defined class gives the "no Java VM" error.
// The reference holds until the class is removed or the registry reset.
JavaVm::ClassDefinition& Find(const std::string& class_name) {
  RequireVm();
  auto found = R().classes.find(class_name);
  if (found == R().classes.end())
    throw JavaException("java.lang.ClassNotFoundException: " + class_name);
  return found->second;
}

const JavaVm::Method& FindMethod(const std::map<std::string, JavaVm::Method>& methods,
                                 const std::string& class_name, const std::string& method,
                                 const char* kind) {
  auto found = methods.find(method);
  if (found == methods.end())
    throw JavaException("java.lang.NoSuchMethodError: no " + std::string(kind) + " method \"" +
                        method + "\" in class " + class_name);
  return found->second;
}

const Value& FindField(const std::map<std::string, Value>& fields, const std::string& class_name,
                       const std::string& field) {
  auto found = fields.find(field);
  if (found == fields.end())
    throw JavaException("java.lang.NoSuchFieldError: no field \"" + field + "\" in class " +
                        class_name);
  return found->second;
}

void RequireObject(const JavaObject& self, const std::string& member) {
  if (!self)
    throw JavaException("java.lang.NullPointerException: " + member + " on a null reference");
}

}  // namespace

JavaVm::ClassDefinition& JavaVm::Define(const std::string& class_name) {
  return R().classes[class_name];
}

JavaObject JavaVm::New(const std::string& class_name) {
  // An object's class is thus defined from the start: calling an unknown method on it reports
  // NoSuchMethodError, not ClassNotFoundException, unless the class is removed later.
  Define(class_name);
  return JavaObject(
      std::make_shared<JavaObject::Instance>(JavaObject::Instance{class_name, R().next_id++, {}}));
}

void JavaVm::Remove(const std::string& class_name) { R().classes.erase(class_name); }

void JavaVm::SetField(const JavaObject& object, const std::string& field, Value value) {
  // Setting a field on a null reference does nothing, while reading one through GetField() throws.
  if (object) object.instance_->fields[field] = std::move(value);
}

const std::vector<JavaVm::CallRecord>& JavaVm::calls() { return R().calls; }

void JavaVm::RequireClass(const std::string& class_name) { Find(class_name); }

Value JavaVm::CallStatic(const std::string& class_name, const std::string& method,
                         const Args& args) {
  R().calls.push_back({class_name, method, args, true});
  // The definition may change while the method runs; the call works on a copy.
  const Method call = FindMethod(Find(class_name).static_methods, class_name, method, "static");
  return call(JavaObject(), args);
}

Value JavaVm::CallMethod(const JavaObject& self, const std::string& method, const Args& args) {
  // A call on null throws before the record is made, as there is no instance to take the class
  // name from.
  RequireObject(self, method);
  const std::string& class_name = self.instance_->class_name;
  R().calls.push_back({class_name, method, args, false});
  // Copied for the same reason as in CallStatic(): the method may redefine or remove its own
  // class.
  const Method call = FindMethod(Find(class_name).methods, class_name, method, "instance");
  return call(self, args);
}

Value JavaVm::GetStatic(const std::string& class_name, const std::string& field) {
  return FindField(Find(class_name).static_fields, class_name, field);
}

Value JavaVm::GetField(const JavaObject& self, const std::string& field) {
  RequireObject(self, field);
  // This read never goes through Find(), so the platform is checked here. The object's fields stay
  // readable even after its class is removed.
  RequireVm();
  return FindField(self.instance_->fields, self.instance_->class_name, field);
}

}  // namespace platform::java
