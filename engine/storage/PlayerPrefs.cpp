#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Player.h"
#include "engine/storage/PrefsStore.h"

namespace engine {

namespace {
PrefsStore& Store() { return Player::Current().prefs(); }
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int def) { return Store().GetInt(key, def); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return Store().GetFloat(key, def); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  return Store().GetString(key, def);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() {
  Player::Current().CountPrefsSave();
  Store().Save();
}
int PlayerPrefs::saveCount() { return Player::Current().prefsSaveCount(); }

}  // namespace engine
