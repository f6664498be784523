#pragma once
// Every game this build holds puts its screens in the directory (app/screens.h):
// the hub, the main game and each game's entry screens. Called once at start-up,
// and by tests that go between their game and the hub.
void registerGameScreens();
