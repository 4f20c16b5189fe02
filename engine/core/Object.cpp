/*
 * Gives each object its id and life token, and hands its memory and its destruction on to others.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectArena.h"
#include "engine/core/RunContext.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

Object::Object() : id_(nextInstanceId++), life_(std::make_shared<int>(0)) {}

Object::~Object() = default;

void* Object::operator new(std::size_t size) { return ObjectArena::Allocate(size); }

void Object::operator delete(void* place, std::size_t size) noexcept {
  ObjectArena::Free(place, size);
}

void Object::Destroy(Object* obj, float delay) {
  if (!obj || obj->destroyPending_) return;
  // A delayed call leaves the object unmarked, so a later call without delay can still destroy it
  // sooner.
  if (delay <= 0.0f) obj->destroyPending_ = true;
  RunContext::Current().ScheduleDestroy(obj, delay);
}

}  // namespace engine
