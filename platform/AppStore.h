// The app store the game is published in: where its web pages are. The device stand-in serves
// the public store; tests point it at a loopback server.
#pragma once

#include <string>

namespace platform {

class AppStore {
 public:
  // Scheme and host without a trailing "/": "https://play.google.com" by default.
  static const std::string& WebPagesAddress();
  // Test control; reset with every Player.
  static void SetWebPagesAddress(std::string address);
};

}  // namespace platform
