/*
 * Reads and writes the game's amounts, skin and claim flag in the settings store. Reading and
 * writing amounts is passed on to hallStore, while peekAmount and readSkin inspect the raw value
 * through peekWhole and judge it themselves, leaving the store unchanged.
 */
#include "mallow/game/mallow_game_store.h"

#include "engine/log.h"
#include "engine/settings.h"
#include "mallow/game/hall_store.h"

namespace mallow {

const char* propKey(int kind) {
  switch (kind) {
    case 1: return "mallow_flash_num";
    case 2: return "mallow_color_num";
    default: return "mallow_hammer_num";
  }
}

// The hall and the game repair stored amounts by one rule.
int readAmount(const std::string& key) { return hallStore::readAmount(key); }
// A missing key gives 0, while garbage, -5 or a value above kMaxAmount gives -1.
int peekAmount(const std::string& key) {
  hallStore::Whole w = hallStore::peekWhole(key);
  if (w.state == hallStore::Whole::Absent) return 0;
  if (w.state == hallStore::Whole::Garbage || w.value < 0 || w.value > hallStore::kMaxAmount) return -1;
  return static_cast<int>(w.value);
}
void writeAmount(const std::string& key, long long amount) { hallStore::writeAmount(key, amount); }

int readSkin() {
  hallStore::Whole w = hallStore::peekWhole(kSkinKey);
  if (w.state == hallStore::Whole::Absent) return 0;
  if (w.state == hallStore::Whole::Number && w.value >= 0 && w.value <= 3) return static_cast<int>(w.value);
  std::string was = eng::settings().getString(kSkinKey, "");
  // Keeps a long stored text from flooding the log.
  if (was.size() > 24) was = was.substr(0, 24) + "...";
  eng::log("game: the stored %s \"%s\" is no skin 0 to 3; the blocks use skin 0", kSkinKey, was.c_str());
  return 0;
}

bool readClaimed() { return eng::settings().getBool(kClaimedKey, false); }

}  // namespace mallow
