// Timed input for a run: lines such as "at 2.5 tap Play", "at 4 key Escape" or
// "at 6 screenshot menu.png".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {
class Player;
}

class InputScript {
 public:
  struct Action {
    double at = 0;
    enum class Kind { Tap, Key, Screenshot } kind = Kind::Tap;
    std::string target;  // object name for a tap, file name for a screenshot
    engine::KeyCode key = engine::KeyCode::None;
  };

  // Blank lines and lines starting with '#' are skipped; lines may end in CR LF. On a bad line,
  // `error` tells which and why.
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);
  // The script in the file at `path`, which must be a readable regular file; `error` names the
  // file and the fault.
  static std::optional<InputScript> Load(const std::string& path, std::string& error);
  // Performs every action whose time has come on the player's real clock; a screenshot goes to
  // `screenshot`, and without one (a run with no window) is logged and left out.
  using Screenshot = std::function<void(const std::string& file)>;
  void RunDue(engine::Player& player, const Screenshot& screenshot = {});

 private:
  std::vector<Action> actions_;
  size_t next_ = 0;
};
