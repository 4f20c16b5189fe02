// The folder of edited levels, kept under the data folder (or where the player's option names):
// the editor writes its level files there, and the game reads a level from there before the
// shipped one, so the shipped resources are never written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class LevelsFolder {
 public:
  // The chosen folder; by default the data folder + "/Resources/Levels".
  static std::filesystem::path Path();
  // Names another folder for this Player's run; an empty name goes back to the default.
  static void Use(const std::string& folder);

  // The file `name` inside the folder; none, with an error line, when the name is not one plain
  // file name or the file would resolve (through links) to a place outside the folder.
  static std::optional<std::filesystem::path> File(const std::string& name);
  // The text of the file `name` of the folder; none when it is not there or not inside.
  static std::optional<std::string> Read(const std::string& name);
};
