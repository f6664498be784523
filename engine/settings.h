#pragma once
// The persistent key-value settings store. Every read passes a default; values
// are kept as text, so an int written as 1 reads back as the string "1". A write
// is visible at once, committed to disk at the end of the frame it was made in,
// and durable at once after flush(). A store that cannot be opened or is corrupt
// is moved aside with a log line and a fresh one is started.
#include <map>
#include <memory>
#include <set>
#include <string>

namespace eng {

class Settings {
 public:
  Settings();
  ~Settings();  // commits what is pending
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Opens (or creates) the store file "settings.db" in dir, creating dir when needed.
  // The store then holds what the file holds. Returns false only when no store could
  // be made at all; the store then lives in memory, empty.
  bool open(const std::string& dir);
  // A store that is never written to disk (tests, scripts without a data dir).
  void openInMemory();
  // Commits what is pending and closes the file; the store is then in memory and empty.
  void close();
  const std::string& filePath() const { return path_; }
  bool onDisk() const { return db_ != nullptr; }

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
  // commit failed (logged); the changes then stay pending and are tried again.
  bool flush();
  // Called by the director at the end of each frame: commits what the frame wrote.
  void endFrame() { flush(); }
  bool hasPending() const { return !pending_.empty(); }

  // Everything in the store, for dumps and tests.
  const std::map<std::string, std::string>& all() const { return values_; }

 private:
  struct Db;
  const std::string* raw(const std::string& key) const;
  void put(const std::string& key, std::string value);
  void malformed(const std::string& key, const std::string& value, const char* type,
                 const std::string& def);
  bool openFile(const std::string& file, std::string& why, bool& transient);
  bool moveAside(const std::string& file, std::string& movedTo, std::string& why);
  bool commitPending(std::string& error);

  std::unique_ptr<Db> db_;  // null while the store lives in memory
  std::string path_;
  std::map<std::string, std::string> values_;
  std::set<std::string> pending_;   // keys written (or erased) since the last commit
  std::set<std::string> reported_;  // keys whose malformed value was already logged
};

// The store the running game uses; it lives in memory until open() is called.
Settings& settings();

}  // namespace eng
