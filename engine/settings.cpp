#include "engine/settings.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdint>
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

// Percent-escapes a path for an SQLite file URI.
std::string fileUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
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
  // SQLite's words, and the system's where it gave a cause ("disk I/O error"
  // says less than "No space left on device").
  std::string error() const {
    if (!handle) return "out of memory";
    std::string text = sqlite3_errmsg(handle);
    if (int sys = sqlite3_system_errno(handle); sys != 0) text += std::string(": ") + std::strerror(sys);
    return text;
  }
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
  if (openAt(dir)) return true;
  // Play goes on in memory, but nothing of it is dropped quietly: what changes
  // is kept pending, and close() names it and fails.
  unopened_ = dir.empty() ? std::string("settings.db") : dir + "/settings.db";
  return false;
}

bool Settings::openAt(const std::string& dir) {
  std::error_code ec;
  if (dir.empty()) {
    ec = std::make_error_code(std::errc::invalid_argument);
  } else {
    fs::create_directories(dir, ec);
  }
  if (ec) {
    log("settings: cannot create the directory \"%s\" (%s); settings are kept in memory only and "
        "changes will not be kept",
        dir.c_str(), ec.message().c_str());
    return false;
  }
  const std::string file = dir + "/settings.db";
  const bool existed = fs::exists(fs::symlink_status(file, ec));
  if (existed && !fs::is_regular_file(fs::status(file, ec))) {
    log("settings: \"%s\" is not a regular file; it is left as it is and settings are kept in "
        "memory only and changes will not be kept",
        file.c_str());
    return false;
  }
  // A file of no bytes (cut short by a crash or a full disk) reads as an empty
  // store, but whatever it held is gone: that is said like any other repair.
  auto bytes = [&](const std::string& f) {
    std::error_code sizeError;
    auto n = fs::file_size(f, sizeError);
    return sizeError ? std::uintmax_t(0) : n;
  };
  const bool wasEmpty = existed && bytes(file) == 0 && bytes(file + "-wal") == 0;

  std::string why;
  if (!existed) createFresh(file);
  Opened opened = openFile(file, Access::Write, why);
  if (opened == Opened::Ok) {
    path_ = file;
    if (wasEmpty) {
      log("settings: \"%s\" is unusable (an empty file of 0 bytes); started a fresh store in its "
          "place",
          file.c_str());
    }
    return true;
  }
  if (opened == Opened::Failed) {
    // Too few file handles, a permission, a lock, a full disk: none of that says
    // the file is damaged, so it stays where it is, read if it can be.
    if (existed && openReadOnly(file, why)) return true;
    if (!existed && bytes(file) == 0) fs::remove(file, ec);  // only what this attempt made
    log("settings: cannot open \"%s\" (%s); it is left as it is and settings are kept in "
        "memory only and changes will not be kept",
        file.c_str(), why.c_str());
    return false;
  }
  std::string movedTo, moveError;
  if (!moveAside(file, movedTo, moveError)) {
    log("settings: \"%s\" is unusable (%s) and cannot be moved aside (%s); settings are kept in "
        "memory only and changes will not be kept",
        file.c_str(), why.c_str(), moveError.c_str());
    return false;
  }
  std::string freshWhy;
  createFresh(file);
  if (openFile(file, Access::Write, freshWhy) != Opened::Ok) {
    log("settings: \"%s\" is unusable (%s); moved it aside to \"%s\" but cannot start a fresh "
        "store (%s); settings are kept in memory only and changes will not be kept",
        file.c_str(), why.c_str(), movedTo.c_str(), freshWhy.c_str());
    return false;
  }
  log("settings: \"%s\" is unusable (%s); moved it aside to \"%s\" and started a fresh store",
      file.c_str(), why.c_str(), movedTo.c_str());
  path_ = file;
  return true;
}

void Settings::createFresh(const std::string& file) {
  // Made whole beside its place and then linked into it, so that a process
  // killed while making it never leaves an empty file that reads as lost
  // progress; a link, unlike a rename, never replaces a store another process
  // made meanwhile. When this fails (no space, no permission) the store is made
  // in place, as the open that follows does.
  const std::string made = file + ".new";
  std::error_code ec;
  for (const char* side : {"", "-wal", "-shm"}) fs::remove(made + side, ec);
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(made.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                SQLITE_OK &&
            query(db, "PRAGMA journal_mode=WAL") == SQLITE_OK &&
            query(db, "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)") == SQLITE_OK;
  ok = sqlite3_close(db) == SQLITE_OK && ok;
  if (ok) {
    // A failed link is no error here: the open that follows decides. (A cast to
    // void does not quiet the unused-result warning of a fortified build.)
    const int linked = ::link(made.c_str(), file.c_str());
    (void)linked;
  }
  for (const char* side : {"", "-wal", "-shm"}) fs::remove(made + side, ec);
}

bool Settings::openReadOnly(const std::string& file, const std::string& whyNotWritable) {
  std::string why;
  Opened opened = openFile(file, Access::Read, why);
  // A store whose side files cannot be made (a read-only directory, a full disk)
  // is still read from its main file, when no log holds commits beyond it and
  // no journal says a write was cut short.
  std::error_code ec;
  const auto logBytes = fs::file_size(file + "-wal", ec);
  const bool noLog = ec || logBytes == 0;
  const bool noJournal = !fs::exists(fs::symlink_status(file + "-journal", ec));
  if (opened == Opened::Failed && noLog && noJournal) {
    opened = openFile(file, Access::Frozen, why);
  }
  if (opened != Opened::Ok) return false;
  readOnly_ = true;
  path_ = file;
  log("settings: \"%s\" can be read but not written (%s); progress is shown but changes will not "
      "be kept",
      file.c_str(), whyNotWritable.c_str());
  return true;
}

void Settings::openInMemory() { close(); }

bool Settings::close() {
  bool saved = true;
  if (!pending_.empty() && (onDisk() || !unopened_.empty())) {
    // The last chance to save: a lock held elsewhere is waited for properly.
    if (db_) sqlite3_busy_timeout(db_->handle, kOpenBusyMs);
    saved = flush();
    if (!saved) reportUnsaved();
  }
  db_.reset();
  readOnly_ = false;
  retryWait_ = 0;
  path_.clear();
  unopened_.clear();
  values_.clear();
  pending_.clear();
  reported_.clear();
  return saved;
}

void Settings::reportUnsaved() const {
  constexpr size_t kNamed = 8;
  std::string keys;
  size_t named = 0;
  for (const std::string& key : pending_) {
    if (named == kNamed) break;
    keys += (named++ ? ", \"" : "\"") + key.substr(0, kLoggedValueChars) + "\"";
  }
  if (pending_.size() > named) keys += " and " + std::to_string(pending_.size() - named) + " more";
  log("settings: %zu change%s could not be saved to \"%s\" and %s lost: %s", pending_.size(),
      pending_.size() == 1 ? "" : "s", (path_.empty() ? unopened_ : path_).c_str(), pending_.size() == 1 ? "is" : "are",
      keys.c_str());
}

Settings::Opened Settings::openFile(const std::string& file, Access access, std::string& why) {
  auto db = std::make_unique<Db>();
  // Only a file shown to be damaged or someone else's is "not ours"; any other
  // failure (no handle, no permission, no space, a lock) says nothing about it.
  auto fail = [&](int rc, const std::string& reason) {
    int primary = rc & 0xff;
    why = reason;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Opened::NotOurs
                                                                 : Opened::Failed;
  };
  int rc = SQLITE_OK;
  if (access == Access::Write) {
    rc = sqlite3_open_v2(file.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr);
  } else if (access == Access::Read) {
    rc = sqlite3_open_v2(file.c_str(), &db->handle, SQLITE_OPEN_READONLY, nullptr);
  } else {
    // Immutable: no locks and no side files, for a directory that cannot hold them.
    rc = sqlite3_open_v2((fileUri(file) + "?immutable=1").c_str(), &db->handle,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  }
  if (rc != SQLITE_OK) return fail(rc, db->error());
  sqlite3_extended_result_codes(db->handle, 1);
  sqlite3_busy_timeout(db->handle, kOpenBusyMs);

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
  if (access == Access::Write && sqlite3_db_readonly(db->handle, "main") == 1) {
    return fail(SQLITE_READONLY, "the file is read-only");
  }

  if (access == Access::Write) {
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
  }

  std::map<std::string, std::string> values;
  if (haveTable) {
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
  }
  values_ = std::move(values);
  if (access != Access::Write) return Opened::Ok;  // read once; nothing is kept open

  if (!db->prepare("INSERT INTO settings (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                   &db->upsert) ||
      !db->prepare("DELETE FROM settings WHERE key = ?1", &db->remove) ||
      !db->prepare("BEGIN IMMEDIATE", &db->begin) || !db->prepare("COMMIT", &db->commit) ||
      !db->prepare("ROLLBACK", &db->rollback)) {
    values_.clear();
    return fail(sqlite3_errcode(db->handle), db->error());
  }
  // Commits at the end of a frame wait only briefly for a lock held elsewhere.
  sqlite3_busy_timeout(db->handle, kFrameBusyMs);
  db_ = std::move(db);
  return Opened::Ok;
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
  if (readOnly_ || !unopened_.empty()) return false;  // said at open: changes are not kept
  if (!db_) {
    pending_.clear();
    return true;
  }
  std::string error;
  if (!commitPending(error)) {
    if (!db_->failing) {
      log("settings: cannot write to \"%s\" (%s); changes are kept in memory and tried again",
          path_.c_str(), error.c_str());
    }
    db_->failing = true;
    return false;
  }
  if (db_->failing) log("settings: \"%s\" is written again", path_.c_str());
  db_->failing = false;
  retryWait_ = 0;
  return true;
}

void Settings::endFrame() {
  if (pending_.empty()) return;
  if (retryWait_ > 0) {
    --retryWait_;
    return;
  }
  if (!flush()) retryWait_ = kRetryFrames;
}

bool Settings::commitPending(std::string& error) {
  std::vector<std::string> keys(pending_.begin(), pending_.end());
  int rc = commitKeys(keys, error);
  if (rc == SQLITE_OK) {
    pending_.clear();
    return true;
  }
  int primary = rc & 0xff;
  if (keys.size() > 1 && primary != SQLITE_BUSY && primary != SQLITE_LOCKED) {
    // One value that cannot be written (too big for the space left) must not
    // hold back the others: each is tried on its own.
    std::string ignored;
    for (const std::string& key : keys) {
      if (commitKeys({key}, ignored) == SQLITE_OK) pending_.erase(key);
    }
  }
  return pending_.empty();
}

int Settings::commitKeys(const std::vector<std::string>& keys, std::string& error) {
  Db& db = *db_;
  if (!db.run(db.begin)) {
    error = db.error();
    return sqlite3_extended_errcode(db.handle);
  }
  bool ok = true;
  for (const std::string& key : keys) {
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
  if (ok && db.run(db.commit)) return SQLITE_OK;
  // Before the rollback replaces them.
  error = db.error();
  int rc = sqlite3_extended_errcode(db.handle);
  if (!sqlite3_get_autocommit(db.handle)) db.run(db.rollback);
  return rc == SQLITE_OK ? SQLITE_ERROR : rc;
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
