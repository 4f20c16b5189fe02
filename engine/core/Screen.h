// The device screen: size in pixels, density, orientation and the sleep timeout.
#pragma once

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3,
                               LandscapeRight = 4, AutoRotation = 5 };

// The sleep timeout's special values, as the platform names them.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

struct ScreenState {
  // A landscape phone by default; tests and the front end set other devices.
  int width = 1920;
  int height = 1080;
  float dpi = 420;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool autorotateToPortrait = false;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
  int sleepTimeout = SleepTimeout::SystemSetting;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();
  static int sleepTimeout();
  static void set_sleepTimeout(int value);
  static ScreenState& state();
};

}  // namespace engine
