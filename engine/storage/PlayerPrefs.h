// The player's preference store: ints, floats and strings by key, kept in memory and
// written to disk only by Save.
#pragma once

#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // How many saves reached the disk in this run (tests count them).
  static int saveCount();
};

}  // namespace engine
