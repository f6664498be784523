#pragma once
// Puts the falling-blocks game's entry screen (its hall) in the screen directory.
void registerElsfkScreens();
