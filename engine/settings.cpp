#include "engine/settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Runs one fixed statement (no outside text is ever part of it) and collects its rows.
int query(sqlite3* db, const char* sql, Rows* rows = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (!rows) continue;
    std::vector<std::string>& row = rows->emplace_back();
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      row.emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, i)))
                            : std::string());
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Whole-string parses: "12x", " 12" and "" are malformed, and so is a value out of range.
template <typename T>
bool parseWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// The shortest text that reads back to exactly the same float or double.
template <typename T>
std::string shortest(T value) {
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// Long or odd stored values are clipped in log lines.
constexpr int kLoggedValueChars = 60;

}  // namespace

struct Settings::Db {
  sqlite3* handle = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  bool failing = false;  // the last commit failed; logged once until one succeeds

  ~Db() {
    for (sqlite3_stmt* s : {upsert, remove, begin, commit, rollback}) sqlite3_finalize(s);
    sqlite3_close(handle);
  }
  std::string error() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }
  bool prepare(const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) ==
           SQLITE_OK;
  }
  // Steps a statement that returns no rows and makes it ready for the next use.
  bool run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
  }
};

Settings::Settings() = default;
Settings::~Settings() { close(); }

bool Settings::open(const std::string& dir) {
  close();
  std::error_code ec;
  if (dir.empty()) {
    ec = std::make_error_code(std::errc::invalid_argument);
  } else {
    fs::create_directories(dir, ec);
  }
  if (ec) {
    log("settings: cannot create the directory \"%s\" (%s); settings are kept in memory only",
        dir.c_str(), ec.message().c_str());
    return false;
  }
  const std::string file = dir + "/settings.db";
  std::string why;
  bool transient = false;
  if (openFile(file, why, transient)) {
    path_ = file;
    return true;
  }
  if (transient) {
    // Locked by another process, disk full, out of memory: the file may well be
    // sound, so it is left where it is for the next run.
    log("settings: cannot open \"%s\" (%s); it is left as it is and settings are kept in "
        "memory only",
        file.c_str(), why.c_str());
    return false;
  }
  if (!fs::exists(fs::symlink_status(file, ec))) {
    log("settings: cannot create \"%s\" (%s); settings are kept in memory only", file.c_str(),
        why.c_str());
    return false;
  }
  std::string movedTo, moveError;
  if (!moveAside(file, movedTo, moveError)) {
    log("settings: \"%s\" is unusable (%s) and cannot be moved aside (%s); settings are kept in "
        "memory only",
        file.c_str(), why.c_str(), moveError.c_str());
    return false;
  }
  std::string freshWhy;
  if (!openFile(file, freshWhy, transient)) {
    log("settings: \"%s\" is unusable (%s); moved it aside to \"%s\" but cannot start a fresh "
        "store (%s); settings are kept in memory only",
        file.c_str(), why.c_str(), movedTo.c_str(), freshWhy.c_str());
    return false;
  }
  log("settings: \"%s\" is unusable (%s); moved it aside to \"%s\" and started a fresh store",
      file.c_str(), why.c_str(), movedTo.c_str());
  path_ = file;
  return true;
}

void Settings::openInMemory() { close(); }

void Settings::close() {
  flush();
  db_.reset();
  path_.clear();
  values_.clear();
  pending_.clear();
  reported_.clear();
}

bool Settings::openFile(const std::string& file, std::string& why, bool& transient) {
  auto db = std::make_unique<Db>();
  // Only a file that is not a sound store of ours gets moved aside; any other
  // failure says nothing about the file.
  auto fail = [&](int rc, const std::string& reason) {
    int primary = rc & 0xff;
    transient = primary != SQLITE_NOTADB && primary != SQLITE_CORRUPT && primary != SQLITE_CANTOPEN;
    why = reason;
    return false;
  };
  int rc = sqlite3_open_v2(file.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  if (rc != SQLITE_OK) return fail(rc, db->error());
  sqlite3_busy_timeout(db->handle, 2000);

  // The file is checked before anything is written to it: one that is not ours
  // is moved aside exactly as it was found.
  Rows check;
  if ((rc = query(db->handle, "PRAGMA integrity_check", &check)) != SQLITE_OK) {
    return fail(rc, db->error());
  }
  if (check.size() != 1 || check[0].empty() || check[0][0] != "ok") {
    std::string first = check.empty() || check[0].empty() ? "no answer" : check[0][0];
    return fail(SQLITE_CORRUPT, "integrity check failed: " + first);
  }

  Rows tables;
  rc = query(db->handle,
             "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
             "ESCAPE '\\'",
             &tables);
  if (rc != SQLITE_OK) return fail(rc, db->error());
  bool haveTable = false;
  for (const auto& row : tables) haveTable = haveTable || (!row.empty() && row[0] == "settings");
  if (!haveTable && !tables.empty()) return fail(SQLITE_CORRUPT, "no settings table");
  if (haveTable) {
    // Columns as (cid, name, type, notnull, default, pk): exactly our two.
    Rows columns;
    if ((rc = query(db->handle, "PRAGMA table_info(settings)", &columns)) != SQLITE_OK) {
      return fail(rc, db->error());
    }
    auto column = [&](size_t i, const char* name, const char* pk) {
      return columns[i].size() >= 6 && columns[i][1] == name && sameWord(columns[i][2], "text") &&
             columns[i][5] == pk;
    };
    if (columns.size() != 2 || !column(0, "key", "1") || !column(1, "value", "0")) {
      return fail(SQLITE_CORRUPT, "the settings table has other columns");
    }
  }

  // WAL with synchronous=NORMAL: a commit is one append to the log, no sync, and
  // still survives the process being killed at any moment.
  Rows mode;
  if ((rc = query(db->handle, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) {
    return fail(rc, db->error());
  }
  if (mode.empty() || mode[0].empty() || !sameWord(mode[0][0], "wal")) {
    log("settings: \"%s\" cannot use a write-ahead log; commits will be slower", file.c_str());
  }
  if ((rc = query(db->handle, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) {
    return fail(rc, db->error());
  }
  if (!haveTable) {
    rc = query(db->handle, "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)");
    if (rc != SQLITE_OK) return fail(rc, db->error());
  }

  std::map<std::string, std::string> values;
  sqlite3_stmt* select = nullptr;
  if ((rc = sqlite3_prepare_v2(db->handle, "SELECT key, value FROM settings", -1, &select,
                               nullptr)) != SQLITE_OK) {
    return fail(rc, db->error());
  }
  int skipped = 0;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    size_t keyBytes = static_cast<size_t>(sqlite3_column_bytes(select, 0));
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    size_t valueBytes = static_cast<size_t>(sqlite3_column_bytes(select, 1));
    if (!key || !value) {
      ++skipped;
      continue;
    }
    values.emplace(std::string(key, keyBytes), std::string(value, valueBytes));
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) return fail(rc, db->error());
  if (skipped > 0) {
    log("settings: \"%s\" has %d rows without a key or value; they are ignored", file.c_str(),
        skipped);
  }

  if (!db->prepare("INSERT INTO settings (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                   &db->upsert) ||
      !db->prepare("DELETE FROM settings WHERE key = ?1", &db->remove) ||
      !db->prepare("BEGIN IMMEDIATE", &db->begin) || !db->prepare("COMMIT", &db->commit) ||
      !db->prepare("ROLLBACK", &db->rollback)) {
    return fail(sqlite3_errcode(db->handle), db->error());
  }
  db_ = std::move(db);
  values_ = std::move(values);
  return true;
}

bool Settings::moveAside(const std::string& file, std::string& movedTo, std::string& why) {
  std::error_code ec;
  const std::string base =
      file + ".corrupt-" + std::to_string(static_cast<long long>(::time(nullptr)));
  movedTo = base;
  for (int n = 1; fs::exists(fs::symlink_status(movedTo, ec)) ||
                  fs::exists(fs::symlink_status(movedTo + "-wal", ec));
       ++n) {
    movedTo = base + "-" + std::to_string(n);
  }
  fs::rename(file, movedTo, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  // The log and shared-memory files go with it: a stale log beside a fresh store
  // would be replayed into it.
  for (const char* side : {"-wal", "-shm"}) {
    const std::string from = file + side;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, movedTo + side, ec);
    if (ec) fs::remove(from, ec);
    if (ec) {
      why = "cannot move \"" + from + "\": " + ec.message();
      return false;
    }
  }
  return true;
}

bool Settings::flush() {
  if (pending_.empty()) return true;
  if (!db_) {
    pending_.clear();
    return true;
  }
  std::string error;
  if (!commitPending(error)) {
    if (!db_->failing) {
      log("settings: cannot write to \"%s\" (%s); changes are kept and tried again", path_.c_str(),
          error.c_str());
    }
    db_->failing = true;
    return false;
  }
  if (db_->failing) log("settings: \"%s\" is written again", path_.c_str());
  db_->failing = false;
  pending_.clear();
  return true;
}

bool Settings::commitPending(std::string& error) {
  Db& db = *db_;
  if (!db.run(db.begin)) {
    error = db.error();
    return false;
  }
  bool ok = true;
  for (const std::string& key : pending_) {
    auto it = values_.find(key);
    sqlite3_stmt* stmt = it != values_.end() ? db.upsert : db.remove;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it != values_.end()) {
      sqlite3_bind_text(stmt, 2, it->second.data(), static_cast<int>(it->second.size()),
                        SQLITE_STATIC);
    }
    if (!db.run(stmt)) {
      ok = false;
      break;
    }
  }
  if (ok && db.run(db.commit)) return true;
  error = db.error();  // before the rollback replaces it
  if (!sqlite3_get_autocommit(db.handle)) db.run(db.rollback);
  return false;
}

const std::string* Settings::raw(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool Settings::has(const std::string& key) const { return values_.count(key) > 0; }

void Settings::put(const std::string& key, std::string value) {
  auto it = values_.find(key);
  // Writing what is already there costs nothing: games set the same keys every frame.
  if (it != values_.end() && it->second == value) return;
  values_[key] = std::move(value);
  pending_.insert(key);
  reported_.erase(key);
}

void Settings::erase(const std::string& key) {
  if (values_.erase(key) == 0) return;
  pending_.insert(key);
  reported_.erase(key);
}

void Settings::malformed(const std::string& key, const std::string& value, const char* type,
                         const std::string& def) {
  if (!reported_.insert(key).second) return;
  int shown = static_cast<int>(std::min<size_t>(value.size(), kLoggedValueChars));
  log("settings: the value \"%.*s\"%s of \"%s\" is not %s; using the default %s", shown,
      value.c_str(), value.size() > kLoggedValueChars ? "..." : "", key.c_str(), type, def.c_str());
}

int Settings::getInt(const std::string& key, int def) {
  const std::string* text = raw(key);
  if (!text) return def;
  int value = 0;
  if (parseWhole(*text, value)) return value;
  malformed(key, *text, "an int", std::to_string(def));
  return def;
}

bool Settings::getBool(const std::string& key, bool def) {
  const std::string* text = raw(key);
  if (!text) return def;
  if (*text == "true" || *text == "1") return true;
  if (*text == "false" || *text == "0") return false;
  malformed(key, *text, "a bool", def ? "true" : "false");
  return def;
}

float Settings::getFloat(const std::string& key, float def) {
  const std::string* text = raw(key);
  if (!text) return def;
  float value = 0;
  if (parseWhole(*text, value)) return value;
  malformed(key, *text, "a float", shortest(def));
  return def;
}

double Settings::getDouble(const std::string& key, double def) {
  const std::string* text = raw(key);
  if (!text) return def;
  double value = 0;
  if (parseWhole(*text, value)) return value;
  malformed(key, *text, "a double", shortest(def));
  return def;
}

std::string Settings::getString(const std::string& key, const std::string& def) {
  const std::string* text = raw(key);
  return text ? *text : def;
}

void Settings::setInt(const std::string& key, int value) { put(key, std::to_string(value)); }
void Settings::setBool(const std::string& key, bool value) { put(key, value ? "true" : "false"); }
void Settings::setFloat(const std::string& key, float value) { put(key, shortest(value)); }
void Settings::setDouble(const std::string& key, double value) { put(key, shortest(value)); }
void Settings::setString(const std::string& key, const std::string& value) { put(key, value); }

Settings& settings() {
  // The store's destructor commits and may log, so the log's sink must outlive it:
  // touching the sink first makes it be destroyed after the store.
  static const bool logFirst = (setLogSink(setLogSink(nullptr)), true);
  (void)logFirst;
  static Settings store;
  return store;
}

}  // namespace eng
