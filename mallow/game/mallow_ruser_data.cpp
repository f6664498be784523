/*
 * Forwards typed reads and writes to the settings store. The overload follows the type of the
 * value, or of the default when reading, so a key should be read with the type it was written
 * with. No setter calls flush.
 */
#include "mallow/game/mallow_ruser_data.h"

#include "engine/settings.h"

void mallowRUserData::setData(const std::string& key, const std::string& value) { eng::settings().setString(key, value); }
// Without this overload a string literal would pick the bool version, since pointer to bool is a
// built-in conversion and ranks above building a std::string. Null is stored as empty text.
void mallowRUserData::setData(const std::string& key, const char* value) { eng::settings().setString(key, value ? value : ""); }
void mallowRUserData::setData(const std::string& key, int value) { eng::settings().setInt(key, value); }
void mallowRUserData::setData(const std::string& key, float value) { eng::settings().setFloat(key, value); }
void mallowRUserData::setData(const std::string& key, bool value) { eng::settings().setBool(key, value); }

std::string mallowRUserData::getData(const std::string& key, const std::string& def) {
  return eng::settings().getString(key, def);
}
std::string mallowRUserData::getData(const std::string& key, const char* def) {
  return eng::settings().getString(key, def ? def : "");
}
int mallowRUserData::getData(const std::string& key, int def) { return eng::settings().getInt(key, def); }
float mallowRUserData::getData(const std::string& key, float def) { return eng::settings().getFloat(key, def); }
bool mallowRUserData::getData(const std::string& key, bool def) { return eng::settings().getBool(key, def); }

void mallowRUserData::flush(bool) { eng::settings().flush(); }
