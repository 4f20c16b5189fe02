// Timed steps: the IEnumerator interface, the values a step may wait on, and Routine,
// the C++20 coroutine type that implements IEnumerator.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
class IEnumerator;
struct RoutineState;

// Waits, each naming its clock: scaled game time stops while paused, real time does not.
struct NextFrame {};
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// A handle on a started routine; yielding it waits until that routine ends.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const Coroutine& o) const { return state_ == o.state_; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

class Routine;

// What a step yields. Nested routines and custom instructions are IEnumerators that the
// runner drives until they end.
class Yield {
 public:
  enum class Kind { NextFrame, Seconds, SecondsRealtime, Until, EndOfFrame, FixedUpdate,
                    Nested, Async, Coroutine };

  Yield() = default;
  Yield(std::nullptr_t) {}
  Yield(NextFrame) {}
  Yield(WaitForSeconds w) : kind_(Kind::Seconds), seconds_(w.seconds) {}
  Yield(WaitForSecondsRealtime w) : kind_(Kind::SecondsRealtime), seconds_(w.seconds) {}
  Yield(WaitUntil w) : kind_(Kind::Until), predicate_(std::move(w.predicate)) {}
  Yield(WaitWhile w);
  Yield(WaitForEndOfFrame) : kind_(Kind::EndOfFrame) {}
  Yield(WaitForFixedUpdate) : kind_(Kind::FixedUpdate) {}
  Yield(Routine&& routine);
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<IEnumerator, T>>>
  Yield(std::shared_ptr<T> nested) : kind_(Kind::Nested), nested_(std::move(nested)) {
    if (!nested_) kind_ = Kind::NextFrame;
  }
  Yield(std::shared_ptr<AsyncOperation> op);
  Yield(Coroutine c) : kind_(c ? Kind::Coroutine : Kind::NextFrame), coroutine_(std::move(c)) {}

  Kind kind() const { return kind_; }
  float seconds() const { return seconds_; }
  const std::function<bool()>& predicate() const { return predicate_; }
  const std::shared_ptr<IEnumerator>& nested() const { return nested_; }
  const std::shared_ptr<AsyncOperation>& async() const { return async_; }
  const Coroutine& coroutine() const { return coroutine_; }

 private:
  Kind kind_ = Kind::NextFrame;
  float seconds_ = 0;
  std::function<bool()> predicate_;
  std::shared_ptr<IEnumerator> nested_;
  std::shared_ptr<AsyncOperation> async_;
  Coroutine coroutine_;
};

class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  // Advances to the next wait; false when the routine has ended.
  virtual bool MoveNext() = 0;
  virtual Yield Current() const = 0;
  virtual void Reset() {}
};

// A wait whose end is a condition checked each frame (keepWaiting), as a sound handle or
// a download may offer.
class CustomYieldInstruction : public IEnumerator {
 public:
  virtual bool keepWaiting() const = 0;
  bool MoveNext() override { return keepWaiting(); }
  Yield Current() const override { return {}; }
};

// A coroutine routine. Write it as a function or member function taking its parameters by
// value; a lambda's captures die with the lambda object, so capturing lambdas must not be
// coroutines.
class Routine : public IEnumerator {
 public:
  struct promise_type {
    Yield current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <typename T>
    std::suspend_always yield_value(T&& value) {
      current = Yield(std::forward<T>(value));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() override {
    if (handle_) handle_.destroy();
  }

  bool MoveNext() override;
  Yield Current() const override { return handle_ ? handle_.promise().current : Yield(); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine
