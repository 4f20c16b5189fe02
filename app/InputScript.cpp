// Reading timed input from a script file and performing it on the frame loop.
#include "app/InputScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Player.h"

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so the number in an error is the line's place in the
  // file.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string at, verb, target;
    if (!(words >> at) || at[0] == '#') continue;
    Action action;
    // The target is the rest of the line after the blanks, so names may contain spaces: "at 2.5
    // tap Play Again" gives 2.5, "tap" and "Play Again". Blanks at the end of the line stay part
    // of the name.
    if (at != "at" || !(words >> action.at >> verb) ||
        !(words >> std::ws, std::getline(words, target)) || target.empty()) {
      error =
          "line " + std::to_string(number) +
          ": expected 'at SECONDS tap NAME', 'at SECONDS key KEY' or 'at SECONDS screenshot FILE'";
      return std::nullopt;
    }
    if (verb == "tap") {
      action.target = target;
    } else if (verb == "key") {
      action.kind = Action::Kind::Key;
      action.key = engine::KeyCodeFromName(target.c_str());
      if (action.key == engine::KeyCode::None) {
        error = "line " + std::to_string(number) + ": unknown key '" + target + "'";
        return std::nullopt;
      }
    } else if (verb == "screenshot") {
      action.kind = Action::Kind::Screenshot;
      action.target = target;
    } else {
      error = "line " + std::to_string(number) + ": unknown action '" + verb + "'";
      return std::nullopt;
    }
    script.actions_.push_back(action);
  }
  // RunDue stops at the first action not yet due, so the list must be in time order. The sort is
  // stable: actions with equal times run in the order they were written.
  std::stable_sort(script.actions_.begin(), script.actions_.end(),
                   [](const Action& a, const Action& b) { return a.at < b.at; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  std::error_code ec;
  // A folder opens as a stream that reads nothing, which would pass as an empty script.
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "script " + path + " is not a readable file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "script " + path + " cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file inserts nothing here and gives a valid script without actions.
  text << in.rdbuf();
  std::optional<InputScript> script = Parse(text.str(), error);
  if (!script) error = path + ": " + error;
  return script;
}

void InputScript::RunDue(engine::Player& player, const Screenshot& screenshot) {
  // One call catches up on everything due after a long frame. The small margin absorbs rounding:
  // ten double steps of 0.1 add up to 0.9999999999999999, and "at 1" still runs on that frame.
  while (next_ < actions_.size() && actions_[next_].at <= player.time().unscaledTime + 1e-9) {
    // The index moves on before the action is performed, so each action gets one try; a tap that
    // finds no object is logged and not repeated.
    const Action& a = actions_[next_++];
    if (a.kind == Action::Kind::Key) {
      player.PressKey(a.key);
    } else if (a.kind == Action::Kind::Screenshot) {
      if (screenshot)
        screenshot(a.target);
      else
        engine::Log::Warning("script: no window in this run, so no screenshot " + a.target);
    } else if (!player.TapObject(a.target)) {
      engine::Log::Warning("script: no active object named '" + a.target + "' to tap");
    }
  }
}
