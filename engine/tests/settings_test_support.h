#pragma once
// What the settings store's tests share: a temporary directory, a log capture,
// raw file access and fixtures the store itself would never write.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/temp_dir.h"

namespace settings_test {
namespace fs = std::filesystem;

using eng::TempDir;

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The store files that were moved aside in dir (without their -wal/-shm companions).
inline std::vector<std::string> movedAside(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    bool companion = name.size() > 4 && (name.ends_with("-wal") || name.ends_with("-shm"));
    if (name.starts_with("settings.db.corrupt-") && !companion) found.push_back(entry.path());
  }
  return found;
}

// Runs fixed SQL on a database file directly, to build fixtures the store would never write.
inline void rawSql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// "n12": keys of a numbered series.
inline std::string numbered(const char* prefix, long long n) {
  std::string key(prefix);
  key += std::to_string(n);
  return key;
}

}  // namespace settings_test
