// Opening a link with the device's handler (store, browser). The stand-in opens nothing: it
// records each link, and never hands one to a shell.
#pragma once

#include <string>
#include <vector>

namespace platform {

class UrlLauncher {
 public:
  static void Open(const std::string& url);
  // The links asked for in this run, oldest first.
  static const std::vector<std::string>& opened();
};

}  // namespace platform
