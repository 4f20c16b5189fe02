// Game time (scaled, stops while paused) and real time, advanced only by the frame loop.
#pragma once

namespace engine {

struct TimeState {
  double time = 0;           // scaled game time since start
  double unscaledTime = 0;   // unscaled frame time since start
  double realtime = 0;       // real time since start-up, also advancing between frames
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  long frameCount = 0;
  bool inFixedTimeStep = false;
};

class Time {
 public:
  static float time();
  static double timeAsDouble();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static float timeScale();
  static void set_timeScale(float scale);
  static float fixedDeltaTime();
  static float fixedTime();
  static long frameCount();
};

}  // namespace engine
