#pragma once
// Puts the main block game in the screen directory as screens::kMallowGame.
void registerMallowGameScreens();
