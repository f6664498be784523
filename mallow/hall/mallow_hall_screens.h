#pragma once
// Puts the main hall in the screen directory as the hub, screens::kHub.
void registerMallowHallScreens();
