/*
 * Holds the end request in one flag that stays set until cleared.
 */
#include "engine/lifecycle.h"

namespace eng {
namespace {
bool ending = false;
}
void requestEnd() { ending = true; }
bool endRequested() { return ending; }
void clearEndRequest() { ending = false; }
}  // namespace eng
