/*
 * Gives the screens their progress numbers and sound switch without passing a store around.
 * Nothing is cached, so each call asks the settings again.
 */
#include "flow/flow_saved.h"

#include "app/stored_number.h"
#include "engine/audio.h"
#include "engine/settings.h"
#include "flow/flow_progress.h"

namespace flowSaved {

int maxLevel(int sizeIndex) {
  const char* key = flow::maxLevelKey(sizeIndex);
  if (!key) return 0;
  return stored::readClamped(key, 0, flow::kMaxUnlockedLevel, 0, "flow");
}

// No flush follows the write; a caller that wants one does it itself, as the size screen does
// after unlocking level 1.
void setMaxLevel(int sizeIndex, int level) { flow::writeMaxLevel(eng::settings(), sizeIndex, level); }

int winCount() { return stored::readClamped(flow::kGameCountKey, 0, flow::kMaxGameCount, 0, "flow"); }

void setWinCount(int count) { stored::writeClamped(flow::kGameCountKey, count, 0, flow::kMaxGameCount); }

bool soundOn() { return eng::settings().getBool(flow::kSoundOnKey, false); }

void effectIfSoundOn(const std::string& path) {
  if (soundOn()) eng::Audio::get().playEffect(path);
}

}  // namespace flowSaved
