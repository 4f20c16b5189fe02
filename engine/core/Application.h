// Platform identity and the application's folders, reachability and quit.
#pragma once

#include <string>

namespace engine {

enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
};

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1,
                                 ReachableViaLocalAreaNetwork = 2 };

struct ApplicationState {
  // The system is an Android app; the layer simulates that device unless told otherwise.
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string version = "1.0.0";
  std::string identifier = "com.kelvo.treasuredig";
  bool isDebugBuild = false;
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string persistentDataPath;
  std::string temporaryCachePath;
  bool quitRequested = false;
};

class Application {
 public:
  static RuntimePlatform platform();
  static bool isEditor();
  static bool isMobilePlatform();
  static const std::string& version();
  static const std::string& identifier();
  static bool isDebugBuild();
  static NetworkReachability internetReachability();
  static const std::string& persistentDataPath();
  static const std::string& temporaryCachePath();
  // Recorded; the run ends after this frame's quit-time callbacks.
  static void Quit();
  static bool quitRequested();
};

const char* PlatformName(RuntimePlatform platform);

}  // namespace engine
