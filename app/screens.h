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

// The names in use, one per game's entry screen. A game adds its own here
// when it joins the hub. The games table of README.md says which directory,
// hub button, rules library and tools go with each.
//   name          directory  hub button          screen
inline constexpr const char* kHub = "hub";                // mallow/hall  (first screen)  mallowHallScene
inline constexpr const char* kMallowGame = "mallow.game"; // mallow/game  start, continue  mallowGameLayer
inline constexpr const char* kStarHall = "star.hall";     // star/        star             StarHallScene (pop-star)
inline constexpr const char* kSuduHall = "sudu.hall";     // sudu/        sudu             SuduHallScene (sudoku)
inline constexpr const char* kElsfkHall = "elsfk.hall";   // elsfk/       elsfk            ElsfkHallScene (falling blocks)
inline constexpr const char* kFlowEntry = "flow.entry";   // flow/        lianxian         CFlowManagement::goLoadLayer (line-connect)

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
