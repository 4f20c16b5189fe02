// One preference the game keeps: its key, and whether a write of it reaches the disk at once
// or waits for the next save (the application's quit saves too). Each owner lists the
// preferences it writes in a table of its own; every read and write goes through an entry, so
// the key and its rule are named in one place.
#pragma once

#include <string>
#include <string_view>
#include <utility>

class Preference {
 public:
  enum class Saved { AtOnce, WithNextSave };

  Preference(std::string key, Saved saved) : key_(std::move(key)), saved_(saved) {}

  // The member of a family of keys: this key followed by `member` ("bestMove" and a level).
  Preference Of(std::string_view member) const { return {key_ + std::string(member), saved_}; }

  const std::string& key() const { return key_; }
  Saved saved() const { return saved_; }

  int GetInt(int defaultValue = 0) const;
  float GetFloat(float defaultValue = 0) const;
  std::string GetString() const;
  void SetInt(int value) const;
  void SetFloat(float value) const;
  void SetString(const std::string& value) const;

 private:
  void Written() const;

  std::string key_;
  Saved saved_;
};
