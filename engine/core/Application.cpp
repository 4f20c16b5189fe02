/*
 * Answers the static Application queries from the state held by the current RunContext, fetched
 * anew on each call, so nothing is cached here. Quit only raises a flag in that state; ending the
 * run is left to the code that reads it.
 */
#include "engine/core/Application.h"

#include "engine/core/RunContext.h"

namespace engine {

namespace {
// The string accessors return references into this state, so they must not be kept beyond the
// context that owns it.
ApplicationState& A() { return RunContext::Current().application(); }
}  // namespace

RuntimePlatform Application::platform() { return A().platform; }
bool Application::isEditor() {
  auto p = A().platform;
  return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
         p == RuntimePlatform::LinuxEditor;
}
bool Application::isMobilePlatform() {
  auto p = A().platform;
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
const std::string& Application::version() { return A().version; }
const std::string& Application::identifier() { return A().identifier; }
bool Application::isDebugBuild() { return A().isDebugBuild; }
NetworkReachability Application::internetReachability() { return A().internetReachability; }
const std::string& Application::persistentDataPath() { return A().persistentDataPath; }
const std::string& Application::temporaryCachePath() { return A().temporaryCachePath; }
// Returns at once, so the caller's remaining code still runs.
void Application::Quit() { A().quitRequested = true; }
bool Application::quitRequested() { return A().quitRequested; }

// The switch has no default, which lets a compiler warn when a new platform is not named here. The
// return after it covers a value outside the enum, such as 3 cast to RuntimePlatform.
const char* PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXEditor: return "OSXEditor";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
  }
  return "Unknown";
}

}  // namespace engine
