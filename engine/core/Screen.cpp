/*
 * Forwards to the ScreenState of the current RunContext and caches nothing, so a change made
 * through state() shows in the next read.
 */
#include "engine/core/Screen.h"

#include "engine/core/RunContext.h"

namespace engine {

ScreenState& Screen::state() { return RunContext::Current().screen(); }
int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
ScreenOrientation Screen::orientation() { return state().orientation; }
int Screen::sleepTimeout() { return state().sleepTimeout; }
void Screen::set_sleepTimeout(int value) { state().sleepTimeout = value; }

}  // namespace engine
