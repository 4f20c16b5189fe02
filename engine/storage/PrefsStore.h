// The player-preferences store: typed key-value pairs in memory, committed to SQLite on Save.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// Every value is read into memory when the store opens; setters change memory only, and
// Save writes the whole state in one transaction, so the file always holds one complete
// saved state. A damaged file is set aside as <path>.damaged and replaced by an empty
// store; a file that cannot be opened at all leaves the store working in memory only.
// Not thread-safe: use it from one thread.
class PrefsStore {
 public:
  explicit PrefsStore(std::string filePath);
  // Does not save: unsaved changes are dropped, as when the game is killed.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  PrefsStore(PrefsStore&&) noexcept;
  PrefsStore& operator=(PrefsStore&&) noexcept;

  // A setter replaces the key's value and its type; a getter of a key stored with
  // another type returns the default.
  void SetInt(const std::string& key, int value);
  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetFloat(const std::string& key, float value);
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  void SetString(const std::string& key, std::string value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Commits the current state if it changed since the last save; true when the file
  // holds it. False (and an error logged) when the commit failed or the store has no
  // file; the changes stay in memory for a later Save.
  bool Save();

  const std::string& path() const { return path_; }
  // False when the store could not open its file and keeps values in memory only.
  bool persistent() const { return db_ != nullptr; }

 private:
  struct SqliteCloser {
    void operator()(sqlite3* db) const;
  };

  std::string path_;
  std::unique_ptr<sqlite3, SqliteCloser> db_;
  using Value = std::variant<int, float, std::string>;
  void Assign(const std::string& key, Value value);

  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace engine
