#pragma once
// Puts the pop-star hall in the screen directory, as screens::kStarHall.
void registerStarScreens();
