// The preference store's SQLite file: opened and checked, read whole, committed in one
// transaction, set aside when damaged.
#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

// Type codes stored in the type column; never renumber, files on players' devices hold them.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// Another process holds the lock only for one short transaction; waiting a little beats
// failing the open or the save.
constexpr int kBusyTimeoutMs = 2000;

// The default rollback journal keeps the store a single file between saves, and with
// synchronous=FULL a commit is on disk when Save returns: after a crash or power cut the
// file holds the last committed state, and a half-written commit is rolled back from the
// journal on the next open. Saves are rare and small, so the extra fsyncs cost nothing.
constexpr const char* kSetupSql = "PRAGMA synchronous=FULL";
// The store's table; an existing file's table is checked against this column list, in the
// words Describe gives it.
constexpr const char* kColumns =
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, "
    "svalue TEXT";

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};

struct StmtCloser {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtCloser>;

// What an operation on the file came to. Damage (not a database, corrupt, unreadable
// schema) is answered by replacing the file; any other failure (locked, no permission,
// disk full) leaves the file alone, since it may well hold good values.
struct Outcome {
  enum Kind { kOk, kDamaged, kFailed };
  Kind kind = kOk;
  std::string message;

  bool ok() const { return kind == kOk; }
  static Outcome FromSqlite(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    Kind kind = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? kDamaged : kFailed;
    return {kind, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
  }
};

Outcome Exec(sqlite3* db, const char* sql) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? Outcome{} : Outcome::FromSqlite(db, rc);
}

Outcome Prepare(sqlite3* db, const char* sql, Stmt* stmt) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  stmt->reset(raw);
  return rc == SQLITE_OK ? Outcome{} : Outcome::FromSqlite(db, rc);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  // Length-counted, so text holding NUL bytes comes back whole.
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

// The prefs table's columns in the form of kColumns: name, declared type, key and NOT NULL.
Outcome CheckColumns(sqlite3* db) {
  Stmt stmt;
  if (Outcome o = Prepare(db, "PRAGMA table_info(prefs)", &stmt); !o.ok()) return o;
  std::string columns;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (!columns.empty()) columns += ", ";
    columns += ColumnText(stmt.get(), 1);
    if (const std::string type = ColumnText(stmt.get(), 2); !type.empty()) columns += " " + type;
    if (sqlite3_column_int(stmt.get(), 5) > 0) columns += " PRIMARY KEY";
    if (sqlite3_column_int(stmt.get(), 3) != 0) columns += " NOT NULL";
  }
  if (rc != SQLITE_DONE) return Outcome::FromSqlite(db, rc);
  if (columns == kColumns) return {};
  return {Outcome::kDamaged, "the prefs table has other columns than the store's: " + columns};
}

Outcome CheckAndCreate(sqlite3* db) {
  // quick_check reads every page, so damage is found now rather than at some later save.
  Stmt stmt;
  if (Outcome o = Prepare(db, "PRAGMA quick_check(1)", &stmt); !o.ok()) return o;
  int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) return Outcome::FromSqlite(db, rc);
  if (std::string verdict = ColumnText(stmt.get(), 0); verdict != "ok") {
    // The verdict spans lines under a banner; a log line wants it on one.
    const std::string banner = "*** in database main ***\n";
    if (verdict.starts_with(banner)) verdict.erase(0, banner.size());
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    return {Outcome::kDamaged, "integrity check failed: " + verdict};
  }

  // Names in SQLite ignore case, so a view "PREFS" stands where the table would be created.
  const char* find =
      "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE AND type IN ('table', "
      "'view')";
  if (Outcome o = Prepare(db, find, &stmt); !o.ok()) return o;
  rc = sqlite3_step(stmt.get());
  const std::string kind = rc == SQLITE_ROW ? ColumnText(stmt.get(), 0) : "";
  stmt.reset();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Outcome::FromSqlite(db, rc);
  // A view or a table of other columns may read well enough, but every save into it fails.
  if (kind == "view") return {Outcome::kDamaged, "prefs is a view, not a table"};
  if (kind == "table") return CheckColumns(db);
  // Create the table only when missing: creating takes the write lock, which a mere
  // reader of an existing store should not contend for.
  Outcome o = Exec(db, "BEGIN IMMEDIATE");
  if (!o.ok()) return o;
  o = Exec(db, (std::string("CREATE TABLE IF NOT EXISTS prefs (") + kColumns + ")").c_str());
  if (o.ok()) o = Exec(db, "COMMIT");
  if (!o.ok()) Exec(db, "ROLLBACK");
  return o;
}

Outcome Load(sqlite3* db, const std::string& path, Values* loaded) {
  // One SELECT is one read transaction: the values come from a single committed state.
  Stmt stmt;
  Outcome o = Prepare(db, "SELECT key, type, ivalue, fvalue, svalue FROM prefs", &stmt);
  if (!o.ok()) return o;
  int skipped = 0;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = stmt.get();
    std::string key = ColumnText(row, 0);
    int type = sqlite3_column_int(row, 1);
    sqlite3_int64 i = sqlite3_column_int64(row, 2);
    if (type == kTypeInt && i >= std::numeric_limits<int32_t>::min() &&
        i <= std::numeric_limits<int32_t>::max()) {
      (*loaded)[key] = static_cast<int>(i);
    } else if (type == kTypeFloat) {
      // SQLite stores NaN as NULL; read it back as NaN rather than zero.
      bool isNull = sqlite3_column_type(row, 3) == SQLITE_NULL;
      (*loaded)[key] = isNull ? std::nanf("") : static_cast<float>(sqlite3_column_double(row, 3));
    } else if (type == kTypeString) {
      (*loaded)[key] = ColumnText(row, 4);
    } else {
      ++skipped;
    }
  }
  if (rc != SQLITE_DONE) return Outcome::FromSqlite(db, rc);
  if (skipped > 0) {
    Log::Warning("PlayerPrefs: " + std::to_string(skipped) + " unreadable entries in " + path +
                 " were ignored; they read as missing and are dropped at the next save");
  }
  return {};
}

// Opens or creates the store at `path`, checks it and reads it into `loaded`. The handle is
// handed back even on failure, for the caller to close.
Outcome Connect(const std::string& path, sqlite3** db, Values* loaded) {
  int rc = sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Outcome::FromSqlite(*db, rc);
  sqlite3_busy_timeout(*db, kBusyTimeoutMs);
  Outcome o = Exec(*db, kSetupSql);
  if (o.ok()) o = CheckAndCreate(*db);
  if (o.ok()) o = Load(*db, path, loaded);
  return o;
}

// Moves a damaged store (closed by the caller) to <path>.damaged and opens a new empty one.
Outcome Replace(const std::string& path, sqlite3** db) {
  std::error_code ec;
  std::string aside = path + ".damaged";
  fs::rename(path, aside, ec);  // replaces an older .damaged file
  if (ec) return {Outcome::kFailed, "moving it to " + aside + " failed: " + ec.message()};
  // A journal left by the damaged file must not be played back into the new one: it moves
  // with the file it belongs to, and a stale one from an earlier set-aside goes.
  for (const char* suffix : kSidecars) {
    fs::remove(aside + suffix, ec);
    fs::rename(path + suffix, aside + suffix, ec);
  }
  Values none;
  Outcome o = Connect(path, db, &none);
  if (o.kind == Outcome::kDamaged) o.kind = Outcome::kFailed;  // a new file is not damaged
  return o;
}

Outcome Commit(sqlite3* db, const Values& values) {
  // IMMEDIATE takes the write lock up front, so a busy store is waited for rather than
  // failing halfway through.
  Outcome o = Exec(db, "BEGIN IMMEDIATE");
  if (!o.ok()) return o;
  o = Exec(db, "DELETE FROM prefs");
  Stmt insert;
  if (o.ok()) {
    o = Prepare(db, "INSERT INTO prefs (key, type, ivalue, fvalue, svalue) VALUES (?, ?, ?, ?, ?)",
                &insert);
  }
  for (auto it = values.begin(); o.ok() && it != values.end(); ++it) {
    sqlite3_stmt* s = insert.get();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    const std::string& key = it->first;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int>(&it->second)) {
      sqlite3_bind_int(s, 2, kTypeInt);
      sqlite3_bind_int(s, 3, *i);
    } else if (auto* f = std::get_if<float>(&it->second)) {
      sqlite3_bind_int(s, 2, kTypeFloat);
      sqlite3_bind_double(s, 4, *f);
    } else {
      const auto& text = std::get<std::string>(it->second);
      sqlite3_bind_int(s, 2, kTypeString);
      sqlite3_bind_text(s, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) o = Outcome::FromSqlite(db, rc);
  }
  insert.reset();
  if (o.ok()) o = Exec(db, "COMMIT");
  // A failed statement or COMMIT can leave the transaction open; end it so the file keeps
  // the previous state and the next Save starts clean.
  if (!o.ok() && !sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
  return o;
}

}  // namespace

void PrefsStore::SqliteCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

PrefsStore::PrefsStore(std::string filePath) : path_(std::move(filePath)) {
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  // A failure here shows up as the open failing just below, which is where it is reported.
  if (!parent.empty()) fs::create_directories(parent, ec);

  sqlite3* raw = nullptr;
  Outcome o = Connect(path_, &raw, &values_);
  db_.reset(raw);
  if (o.kind == Outcome::kDamaged) {
    std::string damage = o.message;
    values_.clear();
    db_.reset();
    raw = nullptr;
    o = Replace(path_, &raw);
    db_.reset(raw);
    if (o.ok()) {
      Log::Warning("PlayerPrefs: the store at " + path_ + " is damaged (" + damage +
                   "); it was moved to " + path_ + ".damaged and a new empty store is used");
      return;
    }
    o.message = "it is damaged (" + damage + ") and could not be replaced: " + o.message;
  }
  if (!o.ok()) {
    db_.reset();
    values_.clear();
    Log::Error("PlayerPrefs: cannot open the store at " + path_ + " (" + o.message +
               "); preferences are kept in memory only and will not be saved. Check that " +
               "the folder exists and is writable, then restart the game");
  }
}

PrefsStore::~PrefsStore() = default;
PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;

bool PrefsStore::Save() {
  if (!db_) {
    Log::Error("PlayerPrefs: cannot save: the store at " + path_ +
               " could not be opened, so preferences live in memory only this session");
    return false;
  }
  if (!dirty_) return true;
  Outcome o = Commit(db_.get(), values_);
  if (o.kind == Outcome::kDamaged) {
    // Memory holds the whole state, so a file damaged under us is replaced without loss.
    std::string damage = o.message;
    db_.reset();
    sqlite3* raw = nullptr;
    o = Replace(path_, &raw);
    db_.reset(raw);
    if (o.ok()) {
      Log::Warning("PlayerPrefs: the store at " + path_ + " was damaged (" + damage +
                   "); it was moved to " + path_ +
                   ".damaged and the current values are saved to a new store");
      o = Commit(db_.get(), values_);
    } else {
      db_.reset();
    }
  }
  if (!o.ok()) {
    Log::Error("PlayerPrefs: saving to " + path_ + " failed (" + o.message +
               "); the file keeps the previously saved values and the changes stay in "
               "memory. Free disk space or check permissions, then Save again");
    return false;
  }
  dirty_ = false;
  return true;
}

void PrefsStore::Assign(const std::string& key, Value value) {
  auto [it, inserted] = values_.try_emplace(key, value);
  // A value of another type under the same key counts as a change.
  if (!inserted && it->second == value) return;
  it->second = std::move(value);
  dirty_ = true;
}

void PrefsStore::SetInt(const std::string& key, int value) { Assign(key, value); }

void PrefsStore::SetFloat(const std::string& key, float value) { Assign(key, value); }

void PrefsStore::SetString(const std::string& key, std::string value) {
  Assign(key, std::move(value));
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  auto* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  auto* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  auto* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void PrefsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) dirty_ = true;
}

void PrefsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

}  // namespace engine
