// Calls through a Java object handle.
#include "platform/java/JavaObject.h"

#include "platform/java/JavaVm.h"

namespace platform::java {

std::string JavaObject::ClassName() const { return instance_ ? instance_->class_name : ""; }

std::string JavaObject::ToString() const {
  // The id tells two objects of one class apart, as in "android.os.Vibrator@3".
  return instance_ ? instance_->class_name + "@" + std::to_string(instance_->id) : "null";
}

Value JavaObject::Invoke(const std::string& method, const Args& args) const {
  // The handle is passed on whole, null or not, so nothing is read through it here.
  return JavaVm::CallMethod(*this, method, args);
}

Value JavaObject::InvokeStatic(const std::string& method, const Args& args) const {
  // The class name is read through the instance, so a null handle has to be stopped before the
  // call below.
  if (!instance_)
    throw JavaException("java.lang.NullPointerException: " + method + " on a null reference");
  return JavaVm::CallStatic(instance_->class_name, method, args);
}

Value JavaObject::Field(const std::string& field) const { return JavaVm::GetField(*this, field); }

}  // namespace platform::java
