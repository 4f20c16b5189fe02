/*
 * Passes reads and writes to the engine's preference store under the entry's key, each setter
 * storing its value before it calls Written.
 */
#include "game/Preference.h"

#include "engine/storage/PlayerPrefs.h"

int Preference::GetInt(int defaultValue) const {
  return engine::PlayerPrefs::GetInt(key_, defaultValue);
}

float Preference::GetFloat(float defaultValue) const {
  return engine::PlayerPrefs::GetFloat(key_, defaultValue);
}

std::string Preference::GetString() const { return engine::PlayerPrefs::GetString(key_); }

void Preference::SetInt(int value) const {
  engine::PlayerPrefs::SetInt(key_, value);
  Written();
}

void Preference::SetFloat(float value) const {
  engine::PlayerPrefs::SetFloat(key_, value);
  Written();
}

void Preference::SetString(const std::string& value) const {
  engine::PlayerPrefs::SetString(key_, value);
  Written();
}

// Runs after the value is stored, so that an immediate save includes it; otherwise the value
// waits.
void Preference::Written() const {
  if (saved_ == Saved::AtOnce) engine::PlayerPrefs::Save();
}
