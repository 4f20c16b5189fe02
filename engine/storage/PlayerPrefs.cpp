/*
 * Forwards the static preference calls to one PrefsStore kept with the current run. Setters and
 * deletes change values in memory, and Save hands them to the file.
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/RunContext.h"
#include "engine/storage/PrefsStore.h"

namespace engine {

namespace {
// The run's store, opened on first use in the run's data folder, and its count of saves.
struct RunPrefs {
  std::unique_ptr<PrefsStore> store;
  int saves = 0;
};

RunPrefs& Run() { return RunContext::Current().Service<RunPrefs>(); }

PrefsStore& Store() {
  RunPrefs& run = Run();
  // Any first access, even a read, opens or creates the file. The data folder is looked up only
  // here, so a later change of it does not move an open store.
  if (!run.store)
    run.store = std::make_unique<PrefsStore>(Application::persistentDataPath() + "/prefs.sqlite");
  return *run.store;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
// A value stored under another type reads as the default: after SetFloat("a", 1), GetInt("a", 5)
// returns 5.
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
  ++Run().saves;
  Store().Save();
}
// Goes through Run rather than Store, so asking for the count does not open the file.
int PlayerPrefs::saveCount() { return Run().saves; }

}  // namespace engine
