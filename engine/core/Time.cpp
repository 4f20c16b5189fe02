/*
 * Reads the TimeState of the current RunContext, which holds the clocks as doubles; the float
 * accessors narrow them on return.
 */
#include "engine/core/Time.h"

#include "engine/core/RunContext.h"

namespace engine {

namespace {
TimeState& T() { return RunContext::Current().time(); }
}  // namespace

// Inside a fixed step this gives the fixed clock, as deltaTime gives the fixed step, so the same
// movement code works in both loops.
float Time::time() { return static_cast<float>(T().inFixedTimeStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::deltaTime() { return T().inFixedTimeStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeAsDouble() { return T().realtime; }
float Time::timeScale() { return T().timeScale; }
// Negative scales become 0: -1 stops game time instead of running it backwards.
void Time::set_timeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
long Time::frameCount() { return T().frameCount; }

}  // namespace engine
