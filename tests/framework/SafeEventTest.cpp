// Safe events: listener identity, subscription through the field operators, the walk rules of
// Invoke and InvokeAndClear, and failures logged by the one logging path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "framework/services/SafeEvent.h"
#include "framework/utils/Utils.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;

namespace {

using Event = SafeEvent<int>;
using Field = std::shared_ptr<Event>;
using Call = Listener<int>;

// Shared by every listener here, because a free function such as Free has no object to record
// into. Tests that invoke more than once clear it between rounds.
std::vector<std::string> heard;

// Each entry joins object and method, as in "p.A", so a test can tell which target ran as well as
// which function.
struct Panel {
  std::string name;
  void OnA(int) { heard.push_back(name + ".A"); }
  void OnB(int) { heard.push_back(name + ".B"); }
};

void Free(int) { heard.push_back("free"); }

class SafeEventTest : public testing_support::PlayerTest {
 protected:
  // The test framework builds a new fixture for each test, so no test sees entries from the one
  // before.
  SafeEventTest() { heard.clear(); }
  // A listener that records `name` and then does `then`.
  Call Named(const std::string& name, std::function<void()> then = {}) {
    // Both values are captured by copy, since the listener outlives this call. The name is
    // recorded before `then` runs, so a listener that throws or unsubscribes still shows up in
    // `heard`.
    return [name, then](int) {
      heard.push_back(name);
      if (then) then();
    };
  }
  // Listeners refer to these by address, so they live in the fixture and last for the whole test.
  Panel p{"p"}, q{"q"};
};

TEST_F(SafeEventTest, ListenersAreEqualWhenTheyAreTheSameFunctionOnTheSameTarget) {
  // One listener fills both sides of its case, so its identity has to survive copying. Two
  // separate Named("x") calls behave alike and still compare unequal.
  Call lambda = Named("x");
  struct Case {
    const char* name;
    Call a, b;
    bool equal;
  };
  std::vector<Case> cases = {
      {"same member, same object", {&p, &Panel::OnA}, {&p, &Panel::OnA}, true},
      {"same member, other object", {&p, &Panel::OnA}, {&q, &Panel::OnA}, false},
      {"other member, same object", {&p, &Panel::OnA}, {&p, &Panel::OnB}, false},
      {"same free function", &Free, &Free, true},
      {"a lambda listener and its copy", lambda, lambda, true},
      {"two listeners made from one lambda", Named("x"), Named("x"), false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
  }
}

TEST_F(SafeEventTest, FieldOperatorsAndTruthTest) {
  struct Case {
    const char* name;
    std::function<Field(Field)> change;  // applied to a field holding p.A
    bool exists;
    bool truth;
    std::vector<std::string> heard;
  };
  // Every case starts from a field that already holds p.A. In the last one, adding Free and then
  // q.B gives the order p.A, free, q.B.
  std::vector<Case> cases = {
      {"adding the same listener twice keeps one",
       [&](Field f) { return f + Call(&p, &Panel::OnA); },
       true,
       true,
       {"p.A"}},
      {"removing an absent listener does nothing",
       [&](Field f) { return f - Call(&q, &Panel::OnA); },
       true,
       true,
       {"p.A"}},
      {"adding none returns the event unchanged",
       [](Field f) { return f + nullptr; },
       true,
       true,
       {"p.A"}},
      {"subtracting the last leaves an empty event",
       [&](Field f) { return f - Call(&p, &Panel::OnA); },
       true,
       false,
       {}},
      {"listeners run in subscription order",
       [&](Field f) { return f + &Free + Call(&q, &Panel::OnB); },
       true,
       true,
       {"p.A", "free", "q.B"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    Field field = Field() + Call(&p, &Panel::OnA);  // adding to none creates the event
    // The address is kept to show that the operators change the event in place and hand back the
    // same one, even when its last listener goes.
    Event* before = field.get();
    field = c.change(field);
    EXPECT_EQ(field.get(), before);
    // The pointer tells whether an event exists, and the event's own truth value whether it has
    // listeners. After the last one is subtracted, the pointer is still set but *field is false.
    EXPECT_EQ(field && *field, c.truth);
    field->Invoke(1);
    EXPECT_EQ(heard, c.heard);
  }

  // Without an event, adding nothing or removing a listener creates none, so both results stay
  // null.
  Field none;
  EXPECT_EQ(none + nullptr, nullptr);
  EXPECT_EQ(none - Call(&p, &Panel::OnA), nullptr);
}

TEST_F(SafeEventTest, AThrowingListenerIsLoggedAndTheNextOneRuns) {
  Field field =
      Field() + Named("first", [] { throw std::runtime_error("boom"); }) + Named("second");
  field->Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  ASSERT_EQ(log_.entries().size(), 1u);
  EXPECT_EQ(log_.entries()[0].level, LogLevel::Exception);
  // The text is the prefix, the type name without its namespace, a dash and the exception's own
  // message.
  EXPECT_EQ(log_.entries()[0].message, "SafeEvent runtime_error - boom");
}

TEST_F(SafeEventTest, InvokeWalksTheLiveList) {
  Field field = std::make_shared<Event>();
  // Declared outside the loop because the case lambdas capture them by reference and must see the
  // listeners that each round assigns.
  Call x, y, z;
  struct Case {
    const char* name;
    std::function<void()> xDoes;
    std::vector<std::string> first, second;
  };
  // In the last case x leaves and rejoins behind y, so the first call hears only x and the second
  // hears y, then x.
  std::vector<Case> cases = {
      {"a listener added during the walk is called in it",
       [&] { field->Add(z); },
       {"x", "y", "z"},
       {"x", "y", "z"}},
      {"a listener removed before its turn is skipped", [&] { field->Remove(y); }, {"x"}, {"x"}},
      {"removing itself ends the walk; the rest wait for the next call",
       [&] { field->Remove(x); },
       {"x"},
       {"y"}},
      {"removing itself and re-adding ends the walk too",
       [&] {
         field->Remove(x);
         field->Add(x);
       },
       {"x"},
       {"y", "x"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    field = std::make_shared<Event>();
    // The listener looks up c.xDoes when it is called, so replacing that function later also
    // changes what the subscribed x does.
    x = Named("x", [&c] { c.xDoes(); });
    y = Named("y");
    z = Named("z");
    field->Add(x);
    field->Add(y);
    heard.clear();
    field->Invoke(1);
    EXPECT_EQ(heard, c.first);
    heard.clear();
    // With x made passive, the second Invoke shows only the list that the first one left behind.
    c.xDoes = [] {};
    field->Invoke(1);
    EXPECT_EQ(heard, c.second);
  }
}

TEST_F(SafeEventTest, InvokeAndClearCallsTheOldListenersOnceAndKeepsTheNewOnes) {
  Field field = std::make_shared<Event>();
  Call x, y, z = Named("z");
  // x removes itself and y in the middle of the walk, yet y is still called, unlike under Invoke.
  // The z it adds is not called in this round but survives the clearing.
  x = Named("x", [&] {
    field->Remove(x);
    field->Remove(y);
    field->Add(z);
  });
  y = Named("y");
  field->Add(x);
  field->Add(y);
  field->InvokeAndClear(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(*field);
  heard.clear();
  // Now z is the only listener: it runs once and is cleared in turn, leaving the event empty.
  field->InvokeAndClear(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"z"}));
  EXPECT_FALSE(*field);
}

TEST_F(SafeEventTest, AListenerOnADestroyedObjectFailsInsteadOfRunning) {
  struct Hearer : engine::Component {
    void Hear(int) { heard.push_back("hearer"); }
  };
  auto* hearer = engine::GameObject::Create("hearer")->AddComponent<Hearer>();
  Field field = Field() + Call(hearer, &Hearer::Hear) + Named("next");
  engine::Object::Destroy(hearer->gameObject());
  // The step lets the requested destruction take place before the event is invoked.
  player().Step();
  // The event still holds the listener on the destroyed object. Its call turns into a logged
  // exception, and "next" runs as it would after any other failure.
  field->Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"next"}));
  EXPECT_TRUE(
      log_.Contains(LogLevel::Exception,
                    "SafeEvent Exception - The listener's target object has been destroyed"));
}

TEST_F(SafeEventTest, ALastHolderDroppedDuringTheWalkKeepsTheEventUntilItEnds) {
  Field field = std::make_shared<Event>();
  field->Add(Named("drops", [&] { field.reset(); }));
  field->Add(Named("after"));
  // A raw pointer is used because a second shared_ptr would keep the event alive and hide what is
  // tested. It must not be used after Invoke returns, when the event may be gone.
  Event* raw = field.get();
  raw->Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"drops", "after"}));
}

TEST_F(SafeEventTest, LogExceptionWrapsTheFailure) {
  struct Case {
    const char* name;
    std::function<void()> log;
    std::string message, stackTrace;
  };
  // The type is preceded by prefix and blank, so an empty prefix leaves " runtime_error - bad". A
  // standard exception brings no stack, so its trace is just the closing marker, while "at Load()"
  // is placed in front of it.
  std::vector<Case> cases = {
      {"no prefix leaves the leading blank", [] { Utils::LogException(std::runtime_error("bad")); },
       " runtime_error - bad", "\n^^^"},
      {"the system's own type and stack",
       [] { Utils::LogException(engine::Exception("lost", "at Load()"), "Loader"); },
       "Loader Exception - lost", "at Load()\n^^^"},
      {"a throw of another type in a catch block",
       [] {
         try {
           throw 7;
         } catch (...) {
           // It reports the exception being handled, so it has to be called inside the catch
           // block. An int has neither type name nor message to offer, hence the general wording.
           Utils::LogCurrentException("Tag");
         }
       },
       "Tag Exception - unknown exception", "\n^^^"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    c.log();
    ASSERT_EQ(log_.entries().size(), 1u);
    EXPECT_EQ(log_.entries()[0].level, LogLevel::Exception);
    EXPECT_EQ(log_.entries()[0].message, c.message);
    EXPECT_EQ(log_.entries()[0].stackTrace, c.stackTrace);
  }
}

}  // namespace
