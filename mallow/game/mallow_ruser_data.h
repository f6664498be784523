#pragma once
// Typed wrappers over the settings store, keyed by name.
#include <string>

class mallowRUserData {
 public:
  static void setData(const std::string& key, const std::string& value);
  static void setData(const std::string& key, const char* value);
  static void setData(const std::string& key, int value);
  static void setData(const std::string& key, float value);
  static void setData(const std::string& key, bool value);
  static std::string getData(const std::string& key, const std::string& def);
  static std::string getData(const std::string& key, const char* def);
  static int getData(const std::string& key, int def);
  static float getData(const std::string& key, float def);
  static bool getData(const std::string& key, bool def);
  // Writes the store to disk; the argument is not used.
  static void flush(bool unused = true);
};
