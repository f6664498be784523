/*
 * Carries out host callbacks: one asks the engine to end, one logs.
 */
#include "app/jni_helper.h"

#include "engine/lifecycle.h"
#include "engine/log.h"

namespace host_callback {

void exitGame() { eng::requestEnd(); }

void setUserInfo(long long userId) { eng::debug("###UserID:%lld", userId); }

}  // namespace host_callback
