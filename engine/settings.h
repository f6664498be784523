#pragma once
// The persistent key-value settings store. Every read passes a default; values
// are kept as text, so an int written as 1 reads back as the string "1". A write
// is visible at once, committed to disk at the end of the frame it was made in,
// and durable at once after flush(). Progress is never thrown away: only a file
// that opens and proves not to be a sound store of ours is moved aside (one log
// line) for a fresh one; a file that cannot be opened is left as it is; one that
// can be read but not written is read, with one line saying changes will not be
// kept; commits that fail are tried again, and what still could not be saved at
// close is named in one line.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Settings {
 public:
  Settings();
  ~Settings();  // commits what is pending
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Opens (or creates) the store file "settings.db" in dir, creating dir when needed.
  // The store then holds what the file holds. Returns false only when the file could
  // not be read at all (one line names the file and the cause); the store then
  // lives in memory, empty, and what changes in it is named by close(), which
  // fails: a store asked for and not had is never a quiet success.
  bool open(const std::string& dir);
  // A store that is never written to disk, asked for as such (tests, a monkey
  // run without a data dir): its changes are dropped without a word.
  void openInMemory();
  // Commits what is pending and closes the file; the store is then in memory and
  // empty. False when changes could not be saved (one log line names them).
  bool close();
  const std::string& filePath() const { return path_; }
  // Read from a file; writable() when changes made now reach it too.
  bool onDisk() const { return db_ != nullptr || readOnly_; }
  bool writable() const { return db_ != nullptr; }

  // A stored value that does not read as the type asked for gives the default and
  // one log line (one per key until the key is written again).
  int getInt(const std::string& key, int def = 0);
  bool getBool(const std::string& key, bool def = false);  // "true"/"1", "false"/"0"
  float getFloat(const std::string& key, float def = 0.0f);
  double getDouble(const std::string& key, double def = 0.0);
  std::string getString(const std::string& key, const std::string& def = "");
  bool has(const std::string& key) const;

  // Floats and doubles are written in the shortest text that reads back to the same value.
  void setInt(const std::string& key, int value);
  void setBool(const std::string& key, bool value);
  void setFloat(const std::string& key, float value);
  void setDouble(const std::string& key, double value);
  void setString(const std::string& key, const std::string& value);
  void erase(const std::string& key);

  // Writes every pending change in one transaction now. Returns false when the
  // commit failed (logged once until one succeeds); the changes then stay pending
  // and are tried again. A value that cannot be written does not hold back the others.
  bool flush();
  // Called by the director at the end of each frame: commits what the frame wrote.
  // While commits fail (a lock held elsewhere, a full disk) they are tried again
  // every kRetryFrames frames, each waiting at most kFrameBusyMs for a lock.
  void endFrame();
  static constexpr int kRetryFrames = 30;
  static constexpr int kFrameBusyMs = 5;
  static constexpr int kOpenBusyMs = 2000;  // opening and closing may wait longer
  bool hasPending() const { return !pending_.empty(); }

  // Everything in the store, for dumps and tests.
  const std::map<std::string, std::string>& all() const { return values_; }

 private:
  struct Db;
  const std::string* raw(const std::string& key) const;
  void put(const std::string& key, std::string value);
  void malformed(const std::string& key, const std::string& value, const char* type,
                 const std::string& def);
  enum class Access { Write, Read, Frozen };
  enum class Opened { Ok, NotOurs, Failed };
  Opened openFile(const std::string& file, Access access, std::string& why);
  bool openAt(const std::string& dir);
  bool openReadOnly(const std::string& file, const std::string& whyNotWritable);
  static void createFresh(const std::string& file);
  bool moveAside(const std::string& file, std::string& movedTo, std::string& why);
  bool commitPending(std::string& error);
  int commitKeys(const std::vector<std::string>& keys, std::string& error);
  void reportUnsaved() const;

  std::unique_ptr<Db> db_;  // null while the store lives in memory or cannot be written
  bool readOnly_ = false;   // read from path_, which cannot be written
  int retryWait_ = 0;       // frames until a failed commit is tried again
  std::string path_;
  std::string unopened_;  // the file open() was asked for and could not open
  std::map<std::string, std::string> values_;
  std::set<std::string> pending_;   // keys written (or erased) since the last commit
  std::set<std::string> reported_;  // keys whose malformed value was already logged
};

// The store the running game uses; it lives in memory until open() is called.
Settings& settings();

}  // namespace eng
