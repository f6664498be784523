#pragma once
// The directory of entry screens. Each game registers the screens others may
// open (its hall, the hub) under a name at start-up; the hub's buttons and
// every game's way back open them by that name, so no game links another.
// Only the composition root (app/main.cpp) knows every game.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/node.h"

namespace screens {

// The names in use. A game adds its own here when it joins the hub.
inline constexpr const char* kHub = "hub";               // the main hall
inline constexpr const char* kMallowGame = "mallow.game"; // the main block game
inline constexpr const char* kStarHall = "star.hall";
inline constexpr const char* kSuduHall = "sudu.hall";
inline constexpr const char* kElsfkHall = "elsfk.hall";
inline constexpr const char* kFlowEntry = "flow.entry";   // the line-connect game's first screen

// Makes a new scene, ready for Stage::replace.
using Factory = std::function<eng::Node*()>;

// Registering a name again replaces its factory.
void add(const std::string& name, Factory make);
bool has(const std::string& name);
// A new scene of that name, or null with one log line when none is registered
// (or its factory made nothing).
eng::Node* make(const std::string& name);
// Replaces the running scene with a new one of that name; false, with the
// running scene kept, when there is none.
bool open(const std::string& name);
// Forgets every factory but those named (tests that keep to one game and the hub).
void keepOnly(std::initializer_list<const char*> names);
// Forgets every factory (tests).
void clear();

}  // namespace screens
