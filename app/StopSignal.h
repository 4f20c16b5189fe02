// SIGTERM and SIGINT end the run through its normal shutdown: the handler only raises a flag
// that the frame loop reads between frames.
#pragma once

class StopSignal {
 public:
  // From here on the two signals raise the flag; the same signal again ends the process at
  // once, for a shutdown that hangs.
  static void Catch();
  static bool Received();
};
