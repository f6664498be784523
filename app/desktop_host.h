#pragma once
// The host the game has on the desktop: a native table standing in for the
// static methods of the phone's Java host classes "com/brontel/AppHandler" and
// "com/brontel/AdManager", with the same names and signatures. It answers the
// device queries with this build's values, collects no device identifier,
// shows no advertisement (each request is one log line) and, like a phone
// after its exit prompt, ends the game on the hub's back key.
#include <memory>

#include "engine/java_bridge.h"

std::unique_ptr<eng::JavaBridge> makeDesktopHost();
